/*
 * Finds the engine's PlatformServices module, or adds one with its default services on first
 * request.
 */
#include "platform/services/PlatformServices.h"

#include "platform/Engine.h"

namespace platform {

PlatformServices& PlatformServices::Of(Engine& engine) {
    if (auto* services = engine.Module<PlatformServices>()) return *services;
    return engine.AddModule(std::make_unique<PlatformServices>());
}

}  // namespace platform
