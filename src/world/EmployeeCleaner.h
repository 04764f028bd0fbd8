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

// Sweeps the garbage on the floor while at work: walks to the nearest piece, opens its trigger on
// arrival, and picks the next piece 1.5 s later. A piece touched meanwhile is swept.
class EmployeeCleaner : public IEmpolyee, public platform::TriggerReceiver {
public:
    static constexpr const char* dasao = "saodi";
    static constexpr double PickupWindow = 1.5;
    static constexpr double LookAgain = 1.0;

    platform::Vec2 RestPosition{};
    bool isCleaning = false;
    platform::Handle<platform::Collider2D> collider2d;

    void StartWork() override;
    void StartRest() override;
    void StartNewJob();
    void StartPicking();
    void StopPicking();
    platform::Transform* GetNearbyTarget() const;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
};

}  // namespace Vexel
