#pragma once
#include <vector>

namespace Vexel {

// One step of a levelled group: the rows of a group in table order, indexed by the saved level.
// Row L holds the price, claims and cool-down of the step from L to L+1; the windows show row L+1
// as the next level. At the last level there is no next row and nothing to buy.
template <class Row>
struct LevelStep {
    const Row* current = nullptr;  // row L; nullptr when the level is outside the rows
    const Row* next = nullptr;     // row L+1, or the current row at the last level
    bool last = true;              // nothing to buy: the last level, or no row at all

    // The step at `level` of `rows` (nullptr: a group without rows).
    static LevelStep At(const std::vector<Row>* rows, int level) {
        LevelStep step;
        if (rows == nullptr || level < 0 || level >= static_cast<int>(rows->size())) return step;
        step.current = &(*rows)[static_cast<size_t>(level)];
        step.last = level + 1 >= static_cast<int>(rows->size());
        step.next = step.last ? step.current : &(*rows)[static_cast<size_t>(level) + 1];
        return step;
    }
};

}  // namespace Vexel
