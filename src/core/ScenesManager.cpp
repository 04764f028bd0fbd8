/*
 * Stores the target in CurrentScene before opening the loading screen, which reads it when its
 * count reaches 100.
 */
#include "core/ScenesManager.h"

#include "core/SceneName.h"
#include "core/Utils.h"
#include "platform/Engine.h"

namespace Vexel {

ScenesManager& ScenesManager::Build() {
    instance_ = std::make_unique<ScenesManager>();
    return *instance_;
}

void ScenesManager::LoadScene(const std::string& name) {
    CurrentScene = name;
    platform::Engine::Current().LoadScene(Utils::GetNameFromEnum(SceneName::Loading).value());
}

}  // namespace Vexel
