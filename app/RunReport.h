#pragma once
#include <string>

#include "platform/FrameTimings.h"

namespace desktop {

// The figures --stats prints at exit: frames drawn, mean and 99th-percentile frame time, the
// placeholders drawn over the run (a picture without a file or art counts once per frame it is
// drawn in), and the process's peak resident memory.
std::string RunReport(const platform::FrameTimings& timings, long placeholdersDrawn);
// With --compare-art: the mean frame time with the art and without it, and their ratio.
std::string ArtCostReport(const platform::FrameTimings& withArt, const platform::FrameTimings& placeholders);

}  // namespace desktop
