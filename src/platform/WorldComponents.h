#pragma once

namespace platform {

class ComponentRegistry;
class Engine;

// Registers the salon's world component types (colliders, cameras, sprites, audio) for scene data.
void RegisterWorldComponents(ComponentRegistry& registry);

// Adds the world's engine modules: input (when missing), physics, collider taps, the camera rig
// and audio (part of the standard modules).
void AddWorldModules(Engine& engine);

}  // namespace platform
