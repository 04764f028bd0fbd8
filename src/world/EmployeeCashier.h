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

// Collects the coins on the floor while at work: walks to the nearest, opens its pick-up trigger
// on arrival, and picks the next 1.5 s later. A coin touched meanwhile is picked up, which
// collects the coin's whole group.
class EmployeeCashier : public IEmpolyee, public platform::TriggerReceiver {
public:
    static constexpr const char* shouqian = "shouqian";
    static constexpr double PickupWindow = 1.5;
    static constexpr double LookAgain = 1.0;

    platform::Vec2 RestPosition{};
    bool isPicking = false;
    platform::Handle<platform::Collider2D> collider2d;

    void StartWork() override;
    void StartRest() override;
    void StartNewJob();
    void TryPickupMoney();
    void StopTryPickingMoney();
    void resetActiveState();
    platform::Transform* GetNearbyTarget() const;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
};

}  // namespace Vexel
