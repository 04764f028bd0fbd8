/*
 * Steps the tweens in a single phase of the frame and finds the engine's tween module, adding one
 * if there is none.
 */
#include "platform/tween/TweenModule.h"

#include <memory>

#include "platform/Engine.h"

namespace platform {

void TweenModule::Step(FramePhase phase, double deltaTime) {
    if (phase == FramePhase::AfterUpdate) tweens_.Step(deltaTime);
}

TweenEngine& TweenModule::Of(Engine& engine) {
    if (auto* module = engine.Module<TweenModule>()) return module->tweens();
    return engine.AddModule(std::make_unique<TweenModule>()).tweens();
}

}  // namespace platform
