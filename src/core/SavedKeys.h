#pragma once
#include <string>
#include <vector>

namespace Vexel {

// Every preference key the game stores: the player-state keys that name a saved value, and the
// three kept by their owners outside the store's records.
const std::vector<std::string>& SavedKeys();

}  // namespace Vexel
