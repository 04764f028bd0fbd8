#include "platform/SaveFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;

namespace {
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}
}  // namespace

fs::path DefaultSaveFolder(std::string_view gameName) {
    // Under the XDG base-directory rules a relative value is invalid and must be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) return fs::path(data) / gameName;
    return HomeFolder() / ".local" / "share" / gameName;
}

}  // namespace platform
