/*
 * Computes the mean and nearest-rank percentiles over the collected samples.
 */
#include "platform/FrameTimings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

double FrameTimings::Mean() const {
    if (samples_.empty()) return 0;
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) / double(samples_.size());
}

double FrameTimings::Percentile(double fraction) const {
    if (samples_.empty()) return 0;
    // Selection reorders its input, so it works on a copy.
    std::vector<double> sorted = samples_;
    size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
    // Ranks count from 1: with 10 samples, 0.95 gives ceil(9.5) = 10, hence index 9.
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    std::nth_element(sorted.begin(), sorted.begin() + long(rank - 1), sorted.end());
    return sorted[rank - 1];
}

}  // namespace platform
