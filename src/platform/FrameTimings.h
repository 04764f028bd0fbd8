#pragma once
#include <cstddef>
#include <vector>

namespace platform {

// Durations of displayed frames, for the run statistics printed at exit.
class FrameTimings {
public:
    void Add(double seconds) { samples_.push_back(seconds); }
    size_t Count() const { return samples_.size(); }
    // 0 when nothing was measured.
    double Mean() const;
    // The nearest-rank percentile (0 < fraction <= 1): the smallest sample that at least that
    // share of all samples do not exceed. 0 when nothing was measured.
    double Percentile(double fraction) const;

private:
    std::vector<double> samples_;
};

}  // namespace platform
