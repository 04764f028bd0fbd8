#include "RunReport.h"

#include <sys/resource.h>

#include <cstdio>

namespace desktop {
namespace {

double PeakResidentMebibytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return double(usage.ru_maxrss) / 1024.0;  // kibibytes on Linux
}

}  // namespace

std::string RunReport(const platform::FrameTimings& timings) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "frames drawn: %zu\n"
                  "frame time: mean %.2f ms, 99th percentile %.2f ms\n"
                  "peak resident memory: %.1f MiB\n",
                  timings.Count(), timings.Mean() * 1000, timings.Percentile(0.99) * 1000, PeakResidentMebibytes());
    return text;
}

}  // namespace desktop
