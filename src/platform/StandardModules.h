#pragma once

namespace platform {

class Engine;

// Adds the engine services every game run uses (tweens, path finding, ...), before the first frame.
void AddStandardModules(Engine& engine);

}  // namespace platform
