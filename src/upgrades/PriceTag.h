#pragma once
#include <cstdint>

namespace Vexel {

// What one purchase costs. A table field below 1 means no price in that currency; a field below
// -1 (or an unknown currency) is a price the game refuses to take, so it can never credit currency.
struct PriceTag {
    int64_t silver = 0;  // 0: no silver price
    int64_t gold = 0;    // 0: no gold price
    bool refused = false;

    // The price in one currency from a table field: -1 and 0 are none, below -1 is refused.
    static PriceTag Silver(int64_t field);
    static PriceTag Gold(int64_t field);

    bool Free() const { return !refused && silver == 0 && gold == 0; }
};

}  // namespace Vexel
