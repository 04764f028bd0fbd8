#pragma once
#include <filesystem>

#include "Report.h"

namespace Vexel::datacheck {

// Builds every scene (Scenes/*.json) and every template (Prefabs/**/*.json) of the data folder
// through the game's own loader and component registry, as the game would load them, and files
// each failure (unknown type or field, wrong value, missing resource, broken object path) as one
// problem naming the file and the object.
void CheckSceneFiles(const std::filesystem::path& data, Problems& problems);

}  // namespace Vexel::datacheck
