/*
 * Plays the haircut animations directly on track 0 of the avatar's skeleton, turning off the
 * avatar's own idle and walk switching first so that it does not replace them. PlayCutHair leaves
 * switching off while its loop runs, so StopWork or Dance has to follow to bring it back.
 */
#include "world/EmployeeHairstylist.h"

#include "core/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/FieldReader.h"
#include "salon/SpineCharacter.h"

namespace Vexel {

void EmployeeHairstylist::LoadFields(platform::FieldReader& fields) { fields.ReadComponent("character", character); }

// Null unless character, avatar and skeleton all exist, so callers need one check before they use
// skAnim.
SpineCharacter* EmployeeHairstylist::Avatar() const {
    SpineCharacter* avatar = character ? character->avatar.Get() : nullptr;
    return avatar && avatar->skAnim ? avatar : nullptr;
}

void EmployeeHairstylist::PlayCutHair() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Cut");
    SpineCharacter* avatar = Avatar();
    if (!avatar) return;
    avatar->autoSwitchIdleWalk = false;
    avatar->ForceFlipX(1);
    avatar->skAnim->state().SetAnimation(0, startWork, false);
    // Queued behind the opening animation, which plays once before this loop takes over.
    avatar->skAnim->state().AddAnimation(0, working, true);
}

void EmployeeHairstylist::StopWork() {
    SpineCharacter* avatar = Avatar();
    if (!avatar) return;
    avatar->autoSwitchIdleWalk = false;
    avatar->skAnim->state().SetAnimation(0, dance, false);
    auto rest = avatar->skAnim->state().AddAnimation(0, idle, true);
    platform::Handle<SpineCharacter> looks(avatar);
    // Switching comes back after the first pass of the idle loop.
    rest->onComplete = [looks, once = true](platform::TrackEntry&) mutable {
        // A looping entry completes on every pass; the flag lets only the first one act, so later
        // passes leave the switching alone.
        if (once && looks) looks->autoSwitchIdleWalk = true;
        once = false;
    };
}

void EmployeeHairstylist::Dance() {
    SpineCharacter* avatar = Avatar();
    if (!avatar) return;
    avatar->autoSwitchIdleWalk = false;
    auto entry = avatar->skAnim->state().SetAnimation(0, dance, false);
    platform::Handle<SpineCharacter> looks(avatar);
    entry->onComplete = [looks](platform::TrackEntry&) {
        if (looks) looks->autoSwitchIdleWalk = true;
    };
}

}  // namespace Vexel
