#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "salon/PathAgent.h"
#include "salon/SpineCharacter.h"

namespace Vexel {

// The walking facade every guest and employee talks to: destination, pause, speed; it hands the
// walk direction to the avatar every frame.
class AbstractCharacter : public platform::Component {
public:
    platform::Handle<PathAgent> navAgent;
    platform::Handle<SpineCharacter> avatar;
    bool IsLeaving = false;

    void SetDestination(platform::Vec2 pos, std::function<void()> OnArrived);
    void CancelDestinationCallback();
    void Stand();
    void CarryOn();
    void SetWalkSpeedMultiple(float mul);
    bool IsReachedEndofCurrentPath() const { return navAgent && navAgent->reachedEndofPath; }

    void LoadFields(platform::FieldReader& fields) override;
    void OnUpdate() override;
};

}  // namespace Vexel
