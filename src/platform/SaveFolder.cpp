/*
 * Works out per-game folders for saved and cached data from the environment, without touching the
 * disk. Both public functions differ only in the variable and the fallback they hand to XdgFolder.
 */
#include "platform/SaveFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;

namespace {
fs::path HomeFolder() {
    // An empty HOME counts as unset, and the user database is asked next. If that fails too, the
    // caller's path becomes relative.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

// Under the XDG base-directory rules a relative value is invalid and must be ignored.
fs::path XdgFolder(const char* variable, const fs::path& fallback, std::string_view gameName) {
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) return fs::path(value) / gameName;
    return HomeFolder() / fallback / gameName;
}
}  // namespace

fs::path DefaultSaveFolder(std::string_view gameName) {
    return XdgFolder("XDG_DATA_HOME", fs::path(".local") / "share", gameName);
}

fs::path DefaultCacheFolder(std::string_view gameName) { return XdgFolder("XDG_CACHE_HOME", ".cache", gameName); }

}  // namespace platform
