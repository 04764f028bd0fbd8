/*
 * Formats the figures of a run as text for the caller to print. Timings are multiplied by 1000 to
 * turn seconds into milliseconds.
 */
#include "RunReport.h"

#include <sys/resource.h>

#include <cstdio>

namespace desktop {
namespace {

// When the system gives no figure the result is 0, which the report prints as 0.0 MiB. A reading
// of 51200 becomes 50.0.
double PeakResidentMebibytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return double(usage.ru_maxrss) / 1024.0;  // kibibytes on Linux
}

}  // namespace

std::string RunReport(const platform::FrameTimings& timings, long placeholdersDrawn) {
    char text[320];
    // snprintf cuts the text at the buffer's size, so a longer report needs a larger buffer.
    std::snprintf(text, sizeof text,
                  "frames drawn: %zu\n"
                  "frame time: mean %.2f ms, 99th percentile %.2f ms\n"
                  "placeholders drawn: %ld\n"
                  "peak resident memory: %.1f MiB\n",
                  timings.Count(), timings.Mean() * 1000, timings.Percentile(0.99) * 1000, placeholdersDrawn,
                  PeakResidentMebibytes());
    return text;
}

std::string ArtCostReport(const platform::FrameTimings& withArt, const platform::FrameTimings& placeholders) {
    char text[256];
    // A placeholder mean of 0 gives a ratio of 0 instead of a division by zero. With 6 ms against
    // 4 ms it is 1.50.
    const double ratio = placeholders.Mean() > 0 ? withArt.Mean() / placeholders.Mean() : 0;
    std::snprintf(text, sizeof text,
                  "frame time with art: mean %.3f ms over %zu frames\n"
                  "frame time with placeholders: mean %.3f ms over %zu frames\n"
                  "art / placeholder frame time: %.2f\n",
                  withArt.Mean() * 1000, withArt.Count(), placeholders.Mean() * 1000, placeholders.Count(), ratio);
    return text;
}

}  // namespace desktop
