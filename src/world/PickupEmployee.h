#pragma once
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerReceiver.h"
#include "world/IEmpolyee.h"

namespace platform {
class Transform;
}

namespace Vexel {

// An employee whose job is picking things off the floor: walks to the nearest, opens its pick-up
// trigger on arrival, and looks for the next 1.5 s later; with nothing to pick it looks again
// each second. What the trigger then touches is the subclass's business.
class PickupEmployee : public IEmpolyee, public platform::TriggerReceiver {
public:
    static constexpr double PickupWindow = 1.5;
    static constexpr double LookAgain = 1.0;

    platform::Vec2 RestPosition{};
    platform::Handle<platform::Collider2D> collider2d;

    void StartNewJob();
    void SetPickupOpen(bool open);
    virtual platform::Transform* GetNearbyTarget() const = 0;

    void LoadFields(platform::FieldReader& fields) override;
};

}  // namespace Vexel
