/*
 * Drives one named animation on track 0 of a skeleton, either once with the object destroyed at
 * the end, or looped until hidden. Without a skeleton the calls do nothing.
 */
#include "world/SpineEffect.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"

namespace Vexel {

void SpineEffect::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("spineEffect", spineEffect);
    fields.Read("effectName", effectName);
}

void SpineEffect::PlayOnceThenDelete() {
    if (!spineEffect) return;
    auto entry = spineEffect->state().SetAnimation(0, effectName, false);
    // The callback keeps a handle, so an object already destroyed before the animation ends is
    // left alone.
    platform::Handle<platform::GameObject> effectObject = spineEffect->gameObject();
    entry->onComplete = [effectObject](platform::TrackEntry&) {
        if (effectObject) effectObject->engine().Destroy(*effectObject);
    };
}

void SpineEffect::Loop() {
    if (!spineEffect) return;
    // StopAndHide leaves the object inactive, so it is switched on again before the loop starts.
    spineEffect->gameObject().SetActive(true);
    spineEffect->state().SetAnimation(0, effectName, true);
}

void SpineEffect::StopAndHide() {
    if (spineEffect) spineEffect->gameObject().SetActive(false);
}

}  // namespace Vexel
