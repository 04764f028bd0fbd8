#pragma once
#include "world/PickupEmployee.h"

namespace Vexel {

// Collects the coins on the floor while at work. A coin its trigger touches is picked up, which
// collects the coin's whole group.
class EmployeeCashier : public PickupEmployee {
public:
    static constexpr const char* shouqian = "shouqian";
    bool isPicking = false;

    void StartWork() override;
    void StartRest() override;
    void TryPickupMoney();
    void StopTryPickingMoney();
    void resetActiveState();
    platform::Transform* GetNearbyTarget() const override;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCreate() override;
};

}  // namespace Vexel
