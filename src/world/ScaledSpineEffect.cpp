/*
 * Places a reusable effect over a target, sizes it to fit and hides it again after one run. Play
 * resolves the target to a width and position, scales and moves its own transform, then starts the
 * animation, whose completion callback deactivates the effect object. DelayPlay does the same
 * after a wait.
 */
#include "world/ScaledSpineEffect.h"

#include <algorithm>

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Vexel {

namespace {

struct TargetPlace {
    float width = 0;
    platform::Vec3 position;
};

// Gives no place when the target's handle is empty. Play asks only when it runs, so a target
// destroyed during a DelayPlay wait shows no effect.
std::optional<TargetPlace> PlaceOf(const ScaledSpineEffect::Target& target) {
    if (const auto* sprite = std::get_if<platform::Handle<platform::SpriteRenderer>>(&target)) {
        if (!*sprite) return std::nullopt;
        return TargetPlace{(*sprite)->DrawnSize().x, (*sprite)->transform().position()};
    }
    const auto& skeleton = std::get<platform::Handle<platform::SkeletonAnimation>>(target);
    if (!skeleton) return std::nullopt;
    return TargetPlace{skeleton->WorldSize().x, skeleton->transform().position()};
}

}  // namespace

void ScaledSpineEffect::LoadFields(platform::FieldReader& fields) { fields.ReadComponent("effectAnim", effectAnim); }

void ScaledSpineEffect::Play(const Target& target) {
    const auto place = PlaceOf(target);
    if (!effectAnim || !place) return;
    effectAnim->gameObject().SetActive(true);
    const float effectWidth = effectAnim->WorldSize().x;
    // An effect without width would give no usable ratio (0 / 0 is not a scale): it stays full size.
    const float factor = effectWidth > 0 ? std::clamp(place->width / effectWidth, 0.5f, 1.0f) : 1.0f;
    // For an effect 2 units wide, a target of 1.5 gives 0.75, one of 5 is held at 1, and one of
    // 0.4 would give 0.2 but is raised to 0.5.
    transform().localScale = {factor, factor, factor};
    transform().SetPosition(place->position);
    auto entry = effectAnim->state().SetAnimation(0, "animation", true);
    platform::Handle<platform::GameObject> effectObject = effectAnim->gameObject();
    // The animation is set to loop, so its completion can be reported repeatedly; the flag lets
    // only the first report hide the object. Each Play makes a new flag.
    auto hidden = std::make_shared<bool>(false);
    entry->onComplete = [effectObject, hidden](platform::TrackEntry&) {
        if (*hidden || !effectObject) return;
        *hidden = true;
        effectObject->SetActive(false);
    };
}

void ScaledSpineEffect::DelayPlay(Target target, float del) { StartRoutine(Delayed(std::move(target), del)); }

platform::Routine ScaledSpineEffect::Delayed(Target target, float del) {
    co_await platform::WaitSeconds{del};
    Play(target);
}

}  // namespace Vexel
