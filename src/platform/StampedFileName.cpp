/*
 * Builds a timestamped name next to a file and looks on disk for a free one; it returns only the
 * path and creates nothing.
 */
#include "platform/StampedFileName.h"

#include <cstdio>

namespace platform {

std::filesystem::path StampedFileName(const std::filesystem::path& file, std::string_view label, DateTime when) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.Year(), when.Month(), when.Day(), when.Hour(),
                  when.Minute(), when.Second());
    std::filesystem::path base = file;
    base += ".";
    base += std::string(label);
    base += "-";
    base += stamp;
    std::filesystem::path name = base;
    for (int n = 2; std::filesystem::exists(name); ++n) {
        // Each try starts again from base, so the third copy ends in "-3" and not "-2-3".
        name = base;
        name += "-";  // apart from the number: GCC 12 misreads `"-" + std::to_string(n)` as an overlapping copy
        name += std::to_string(n);
    }
    return name;
}

}  // namespace platform
