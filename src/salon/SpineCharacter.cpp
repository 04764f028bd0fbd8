/*
 * Turns a walk direction into animation and facing. SetCurDirection picks the idle or walk loop
 * and turns the skeleton with a delay, while the other setters act directly on the skeleton
 * animation or swap the loop names.
 */
#include "salon/SpineCharacter.h"

#include "platform/FieldReader.h"

namespace Vexel {

void SpineCharacter::LoadFields(platform::FieldReader& fields) {
    fields.Read("autoSwitchIdleWalk", autoSwitchIdleWalk);
    fields.Read("idle", idle);
    fields.Read("walk", walk);
    fields.ReadComponent("skAnim", skAnim);
}

void SpineCharacter::SetCurDirection(platform::Vec2 direction) {
    curDirection = direction;
    if (!autoSwitchIdleWalk) return;
    if (direction == platform::Vec2{}) {
        PlayLoopAnimIfNotPlaying(idle);
        return;
    }
    const float sign = direction.x < 0 ? -1.0f : 1.0f;
    // From the right-facing default, the first frame to the left stores -1 and counts 1; the sixth
    // in a row reaches FramesToTurn and turns the skeleton. A purely vertical direction counts as
    // right.
    if (sign == flipx) {
        if (++flipBuffer >= FramesToTurn) {
            flipBuffer = 0;
            if (platform::SkeletonAnimation* anim = skAnim.Get()) anim->skeleton().SetScaleX(sign);
        }
    } else {
        flipx = sign;
        flipBuffer = 1;
    }
    PlayLoopAnimIfNotPlaying(walk);
}

void SpineCharacter::PlayLoopAnimIfNotPlaying(std::string_view animNamte) {
    platform::SkeletonAnimation* anim = skAnim.Get();
    // Setting the same animation every frame would keep restarting it at its first frame.
    if (anim && anim->state().CurrentName(0) != animNamte) anim->state().SetAnimation(0, animNamte, true);
}

void SpineCharacter::ForceFlipX(int flip) {
    if (skAnim) skAnim->skeleton().SetScaleX(float(flip));
}

void SpineCharacter::SetAnimPlaySpeed(float timeScale) {
    if (skAnim) skAnim->state().SetTimeScale(timeScale);
}

void SpineCharacter::SetMaskEnable(bool b) {
    if (skAnim) {
        skAnim->maskInteraction = b ? platform::MaskInteraction::VisibleInsideMask : platform::MaskInteraction::None;
    }
}

void SpineCharacter::SetNoHair() {
    idle = newStand;
    walk = newMove;
}

}  // namespace Vexel
