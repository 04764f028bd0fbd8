/*
 * Answers a press with a tween to 0.92 of full size, and a release with a tween back and the click
 * sound; a button that is not interactable does neither.
 */
#include "ui/ButtonScale.h"

#include "core/SoundManager.h"
#include "platform/tween/ObjectTweens.h"

namespace Vexel {

void ButtonScale::OnPointerDown(platform::PointerEventData&) {
    if (!IsInteractable()) return;
    platform::ObjectTweens::Scale(transform(), platform::Vec3::One() * PressedScale, PressSeconds);
}

void ButtonScale::OnPointerUp(platform::PointerEventData&) {
    if (!IsInteractable()) return;
    platform::ObjectTweens::Scale(transform(), platform::Vec3::One(), PressSeconds);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("BtnClick");
}

}  // namespace Vexel
