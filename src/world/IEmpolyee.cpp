/*
 * Gives staff their shared behaviour: walking, playing avatar animations, and switching between
 * work and rest. StartWork and StartRest each set the state flag, replace the running chatter loop
 * with their own, and hide or show the rest effect. The animation helpers reach the avatar through
 * the character handle and check each link, since either may be empty. Row looks up the employee's
 * data afresh on each call.
 */
#include "world/IEmpolyee.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "salon/SpineCharacter.h"
#include "world/DialogManager.h"
#include "world/DialogManager.h"

namespace Vexel {

void IEmpolyee::LoadFields(platform::FieldReader& fields) {
    fields.Read("GroupId", GroupId);
    fields.ReadComponent("restEffect", restEffect);
    fields.ReadComponent("character", character);
}

void IEmpolyee::WalkTo(platform::Vec2 point, std::function<void()> arrived) {
    // Without a character the callback is dropped and never runs, unlike in PlayOnce, so a job
    // chain waiting for the arrival stops here.
    if (character) character->SetDestination(point, std::move(arrived));
}

void IEmpolyee::WalkTo(const platform::Handle<platform::GameObject>& spot, std::function<void()> arrived) {
    WalkTo(PointOf(spot), std::move(arrived));
}

platform::Vec2 IEmpolyee::PointOf(const platform::Handle<platform::GameObject>& spot) {
    return spot ? spot->transform().position().xy() : platform::Vec2{};
}

platform::Vec2 IEmpolyee::Position() const { return transform().position().xy(); }

void IEmpolyee::SetAutoSwitch(bool on) {
    if (character && character->avatar) character->avatar->autoSwitchIdleWalk = on;
}

void IEmpolyee::Face(int flip) {
    if (character && character->avatar) character->avatar->ForceFlipX(flip);
}

void IEmpolyee::PlayOnce(std::string_view animation, std::function<void()> done) {
    SpineCharacter* avatar = character ? character->avatar.Get() : nullptr;
    if (!avatar || !avatar->skAnim) {
        // With nothing to animate, the callback runs at once, so whatever the caller chained to
        // the animation still happens.
        if (done) done();
        return;
    }
    auto entry = avatar->skAnim->state().SetAnimation(0, animation, false);
    if (!done) return;
    // An entry that cannot play is not relied on to complete, so the callback runs now instead of
    // being stored in onComplete.
    if (!entry->Playable()) {
        done();
        return;
    }
    // The callback holds a handle to test, because the animation can outlast this employee and
    // `done` may use its members.
    platform::Handle<IEmpolyee> self(this);
    entry->onComplete = [self, done = std::move(done)](platform::TrackEntry&) {
        if (self) done();
    };
}

void IEmpolyee::SitDown(int flip) {
    SetAutoSwitch(false);
    Face(flip);
    SpineCharacter* avatar = character ? character->avatar.Get() : nullptr;
    if (!avatar || !avatar->skAnim) return;
    avatar->skAnim->state().SetAnimation(0, SpineCharacter::sitDown, false);
    avatar->skAnim->state().AddAnimation(0, SpineCharacter::sit, true);
}

void IEmpolyee::StartWork() {
    isWorking_ = true;
    // Both loops are stopped before one is started, so calling StartWork twice does not leave two
    // loops chattering.
    StopChatter();
    workDialogRoutine = StartRoutine(Chatter(WorkChatterInterval, WorkChatterCondition));
    if (restEffect) restEffect->StopAndHide();
}

void IEmpolyee::StartRest() {
    isWorking_ = false;
    // Drops delayed calls still pending, such as the StartNewJob that PickupEmployee schedules,
    // which would send a resting employee off to work.
    CancelInvoke();
    StopChatter();
    restDialogRoutine = StartRoutine(Chatter(RestChatterInterval, RestChatterCondition));
    if (restEffect) restEffect->Loop();
}

void IEmpolyee::StopChatter() {
    StopRoutine(restDialogRoutine);
    StopRoutine(workDialogRoutine);
    restDialogRoutine = {};
    workDialogRoutine = {};
}

platform::Routine IEmpolyee::Chatter(double interval, int condition) {
    while (true) {
        // Waiting first means the first line comes 6 seconds into work or 8 seconds into rest.
        co_await platform::WaitSeconds{interval};
        if (DialogManager* speech = DialogManager::Instance()) speech->EmployeeDialogTrigger(transform(), GroupId, condition);
    }
}

const Employee* IEmpolyee::Row() const {
    const BeanManager* beans = BeanManager::Instance();
    if (!beans || !DataManager::HasInstance()) return nullptr;
    // A lookup that throws is turned into a null result, so callers have to check for null but
    // need not catch.
    try {
        return DataManager::Instance().GetEmployee(GroupId, beans->GetEmployeeLv(GroupId));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace Vexel
