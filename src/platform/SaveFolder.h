#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// The folder for the game's saved data: $XDG_DATA_HOME/<gameName> when that is set to an absolute
// path, else ~/.local/share/<gameName>. The folder is not created here.
std::filesystem::path DefaultSaveFolder(std::string_view gameName);

// The folder for what the game can fetch again (the emoji art set): $XDG_CACHE_HOME/<gameName> when
// that is an absolute path, else ~/.cache/<gameName>.
std::filesystem::path DefaultCacheFolder(std::string_view gameName);

}  // namespace platform
