#pragma once
#include <string>

#include "platform/FrameTimings.h"

namespace desktop {

// The figures --stats prints at exit: frames drawn, mean and 99th-percentile frame time, and the
// process's peak resident memory.
std::string RunReport(const platform::FrameTimings& timings);

}  // namespace desktop
