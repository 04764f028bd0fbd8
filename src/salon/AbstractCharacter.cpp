/*
 * Passes walking orders to the path agent and mirrors its desired velocity to the avatar each
 * update. Both handles may be empty, and calls then skip the absent part.
 */
#include "salon/AbstractCharacter.h"

#include "platform/FieldReader.h"

namespace Vexel {

void AbstractCharacter::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("navAgent", navAgent);
    fields.ReadComponent("avatar", avatar);
}

// Replaces the previous arrival callback, even with an empty one. Without an agent the callback is
// dropped and does not run, so callers cannot count on it.
void AbstractCharacter::SetDestination(platform::Vec2 pos, std::function<void()> OnArrived) {
    if (!navAgent) return;
    navAgent->StartNewPath(platform::Vec3(pos, 0));
    navAgent->onReachedCallback = std::move(OnArrived);
}

void AbstractCharacter::CancelDestinationCallback() {
    if (navAgent) navAgent->onReachedCallback = nullptr;
}

void AbstractCharacter::Stand() {
    if (navAgent) navAgent->isPaused = true;
}

void AbstractCharacter::CarryOn() {
    if (navAgent) navAgent->isPaused = false;
}

void AbstractCharacter::SetWalkSpeedMultiple(float mul) {
    if (navAgent) navAgent->speed = mul;
    if (avatar) avatar->SetAnimPlaySpeed(mul);
}

void AbstractCharacter::OnUpdate() {
    PathAgent* agent = navAgent.Get();
    SpineCharacter* character = agent ? avatar.Get() : nullptr;
    if (character) character->SetCurDirection(agent->desiredVelocity);
}

}  // namespace Vexel
