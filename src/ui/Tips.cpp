/*
 * Builds a toast from the template, places it on a canvas and lets a tween sequence raise, hold
 * and destroy it. ShowTips keeps no state between calls, so each toast runs its own sequence and
 * cleans up after itself. A missing canvas only logs a warning, but a missing or incomplete
 * template throws.
 */
#include "ui/Tips.h"

#include <stdexcept>

#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/Multilingual.h"

namespace Vexel {
namespace {
// On equal sorting orders the later canvas wins: of 0, 5 and 5 the third is returned. Nested
// canvases are passed over.
platform::GameObject* FrontmostRootCanvas(platform::Engine& engine) {
    platform::Canvas* front = nullptr;
    for (auto* canvas : engine.FindObjectsOfType<platform::Canvas>()) {
        if (canvas->IsRootCanvas() && (!front || canvas->sortingOrder >= front->sortingOrder)) front = canvas;
    }
    return front ? &front->gameObject() : nullptr;
}
}  // namespace

void Tips::ShowTips(const std::string& str) {
    platform::Engine& engine = platform::Engine::Current();
    platform::GameObject* canvas = MainCanvas ? MainCanvas() : FrontmostRootCanvas(engine);
    if (!canvas) {
        platform::Log::Warning("no canvas for the toast '" + str + "'");
        return;
    }
    auto prefab = Utils::GetRes<platform::Prefab>(TemplatePath);
    if (!prefab) throw std::runtime_error(std::string("the template \"") + TemplatePath + "\" is missing");
    platform::GameObject& toast = engine.Instantiate(*prefab, canvas);
    toast.transform().SetAsLastSibling();
    toast.transform().localScale = platform::Vec3::One();
    auto* rect = toast.TransformAs<platform::RectTransform>();
    const float h = rect ? rect->sizeDelta().y : 0;
    toast.transform().localPosition = {0, -h, 0};
    auto* text = Utils::Find<Multilingual>(&toast.transform(), "Text");
    if (!text) {
        // The toast is already on the canvas here, and the sequence that would remove it has not
        // started, so it is destroyed before the throw.
        engine.Destroy(toast);
        throw std::runtime_error(std::string("the toast template needs a child \"Text\" with a Multilingual"));
    }
    text->SetKey(str);

    platform::Handle<platform::GameObject> handle = toast;
    // The move is relative to the start at -h: a toast 80 high goes from -80 to 80 in 0.8 seconds,
    // then stays another 0.8. The sequence is tied to the toast's life, and the handle is checked
    // again before the destroy.
    platform::TweenModule::Of(engine)
        .NewSequence()
        .SetTarget(&toast, platform::ObjectTweens::AliveWhile(toast))
        .Append(platform::ObjectTweens::LocalMove(toast.transform(), {0, 2 * h, 0}, RiseSeconds).SetRelative())
        .AppendInterval(StaySeconds)
        .AppendCallback([handle, &engine] {
            if (handle) engine.Destroy(*handle);
        });
}

}  // namespace Vexel
