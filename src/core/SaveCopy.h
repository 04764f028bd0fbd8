#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace Vexel {

// Keeps the player's save file as it was found, once per run, before the game replaces a value
// it could not read (or had to repair) with that key's default, or wipes the save for a new game.
class SaveCopy {
public:
    explicit SaveCopy(platform::PreferenceStore& store) : store_(store) {}

    // Copies the save file aside the first time it is called; later calls do nothing. `why` names
    // the copy ("<save>.<why>-<date and time>").
    void KeepOnce(std::string_view why = "unreadable");
    // Where the copy went; none before KeepOnce or when the store has no file.
    const std::optional<std::filesystem::path>& Path() const { return path_; }

private:
    platform::PreferenceStore& store_;
    bool kept_ = false;
    std::optional<std::filesystem::path> path_;
};

}  // namespace Vexel
