#pragma once
#include <filesystem>
#include <optional>

#include "Report.h"

namespace Vexel::datacheck {

// Every picture the content refers to (the declared art of "Textures/sprites.json", the
// "Textures/..." paths and the skeletons of scenes and templates) has a PNG or SVG file under the
// data folder or an entry of the art table; with the emoji set at hand (`emojiFolder` holding
// it), every emoji the art table names is in the set. Problems name the file and the path.
void CheckPictures(const std::filesystem::path& data, const std::optional<std::filesystem::path>& emojiFolder,
                   Problems& problems);

}  // namespace Vexel::datacheck
