/*
 * Runs the guard as a chase driven from two sides: TrackBadGuy picks a target and starts the walk,
 * then OnUpdate hits, stops or re-aims by the distance. targetType tells which of the two handles
 * is the live one, and zero makes OnUpdate return at once. A lost target clears this state and,
 * while he is at work, starts a new search.
 */
#include "world/EmployeeGuard.h"

#include "core/SoundManager.h"
#include "core/config/Employee.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "salon/SpineCharacter.h"
#include "salon/TouristsManager.h"
#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeGuard::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->guardRestTran);
}

void EmployeeGuard::StartWork() {
    IEmpolyee::StartWork();
    // The search starts before the row is read, so without a row he still chases, with the
    // interval and damage he already had.
    TrackBadGuy();
    const Employee* row = Row();
    if (!row) return;
    AttackInterval = row->SkillVal3;
    Damage = row->SkillVal1;
    // SkillVal2 is a percentage on top of normal speed: 100 gives a multiple of 2.
    if (character) character->SetWalkSpeedMultiple(1 + row->SkillVal2 / 100);
}

void EmployeeGuard::StartRest() {
    IEmpolyee::StartRest();
    // A guard at rest neither follows nor hits, and one stopped beside its target walks home.
    ClearTarget();
    if (character) character->CarryOn();
    WalkTo(RestPosition, [this] { Face(-1); });
}

void EmployeeGuard::ClearTarget() {
    targetType = 0;
    thief = {};
    gangster = {};
}

void EmployeeGuard::TrackBadGuy() {
    // One search pending at most, however the searches were started.
    CancelInvoke("TrackBadGuy");
    if (character) character->CarryOn();
    const TouristsManager* guests = TouristsManager::Instance();
    thief = guests ? guests->FindThief() : nullptr;
    gangster = guests ? guests->FindGangster() : nullptr;
    // Both handles are filled, but the gangster is chased only when there is no thief.
    if (thief) {
        targetType = 1;
        ChaseTarget(*thief);
    } else if (gangster) {
        targetType = 2;
        ChaseTarget(*gangster);
    } else {
        targetType = 0;
        WalkTo(RestPosition, [this] { Face(-1); });
        Invoke("TrackBadGuy", SearchAgain, [this] { TrackBadGuy(); });
    }
}

void EmployeeGuard::ChaseTarget(TroubleGuest& target) {
    // The walk aims at where the target stood when it began. Arriving starts a fresh search, and
    // OnUpdate re-aims on the way.
    WalkTo(target.transform().position().xy(), [this] { TrackBadGuy(); });
}

TroubleGuest* EmployeeGuard::Target() const {
    if (targetType == 1) return thief.Get();
    if (targetType == 2) return gangster.Get();
    return nullptr;
}

void EmployeeGuard::OnUpdate() {
    if (targetType == 0) return;
    TroubleGuest* target = Target();
    if (!target || target->IsLeaving()) {
        // The target is gone or on its way out: look for the next one instead of standing there.
        ClearTarget();
        if (IsWorking()) TrackBadGuy();
        return;
    }
    // The limits overlap: below 0.7 he stands, below 1.0 he hits, and from 1.1 he re-aims once 61
    // updates have passed since the last hit or re-aim. At 0.8 he can hit while still walking.
    const float d = platform::Vec2::Distance(Position(), target->transform().position().xy());
    if (d < HitDistance && engine().Time() - attackTime > AttackInterval) {
        Attack();
        frameCount = 0;
    }
    if (d < StandDistance && character) character->Stand();
    ++frameCount;
    if (d >= ReaimDistance && frameCount >= ReaimFrames) {
        frameCount = 0;
        if (character) character->CarryOn();
        ChaseTarget(*target);
    }
}

void EmployeeGuard::Attack() {
    TroubleGuest* target = Target();
    if (!target) return;
    platform::Log::Info("guard attack");
    attackTime = engine().Time();
    target->SetCurrentHp(target->CurrentHp() - Damage);
    CountJob();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Attack");
    SpineCharacter* avatar = character ? character->avatar.Get() : nullptr;
    // The hit is already dealt and counted here; without an avatar only the animation is left out.
    if (!avatar) return;
    avatar->idle = da;
    avatar->walk = da;
    // The callback runs later, so it holds a handle and restores the two names only if the avatar
    // still exists.
    platform::Handle<SpineCharacter> looks(avatar);
    PlayOnce(da, [looks] {
        if (!looks) return;
        looks->idle = SpineCharacter::stand;
        looks->walk = SpineCharacter::move;
    });
}

}  // namespace Vexel
