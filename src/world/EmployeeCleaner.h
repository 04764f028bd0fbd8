#pragma once
#include "world/PickupEmployee.h"

namespace Vexel {

// Sweeps the garbage on the floor while at work. A piece its trigger touches is swept.
class EmployeeCleaner : public PickupEmployee {
public:
    static constexpr const char* dasao = "saodi";
    bool isCleaning = false;

    void StartWork() override;
    void StartRest() override;
    platform::Transform* GetNearbyTarget() const override;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCreate() override;
};

}  // namespace Vexel
