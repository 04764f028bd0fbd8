/*
 * Runs the cashier's work and rest and picks up coins touched by its trigger. A touch stops the
 * walk and plays the pickup animation, and only its end collects the coin's group and counts the
 * job. isPicking spans that time and keeps further touches out.
 */
#include "world/EmployeeCashier.h"

#include "core/config/Employee.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeCashier::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->chashierRestTran);
    StopTryPickingMoney();
}

void EmployeeCashier::StartWork() {
    IEmpolyee::StartWork();
    resetActiveState();
    const Employee* row = Row();
    // SkillVal1 is a percentage on top of normal speed: 100 gives a multiple of 2, and a missing
    // row gives 1.
    if (character) character->SetWalkSpeedMultiple(1 + (row ? row->SkillVal1 : 0) / 100);
    StartNewJob();
}

void EmployeeCashier::StartRest() {
    IEmpolyee::StartRest();
    StopTryPickingMoney();
    // Clears any pickup under way and lets the character move again before it is sent to its rest
    // place.
    resetActiveState();
    WalkTo(RestPosition, [this] { SitDown(1); });
}

void EmployeeCashier::resetActiveState() {
    isPicking = false;
    SetAutoSwitch(true);
    if (character) character->CarryOn();
}

void EmployeeCashier::TryPickupMoney() { SetPickupOpen(true); }

void EmployeeCashier::StopTryPickingMoney() { SetPickupOpen(false); }

platform::Transform* EmployeeCashier::GetNearbyTarget() const {
    CoinThrower* thrower = CoinThrower::Instance();
    DropCoin* coin = thrower ? thrower->FindNearbyCoin(transform()) : nullptr;
    return coin ? &coin->transform() : nullptr;
}

void EmployeeCashier::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.CompareTag("coin") || isPicking) return;
    DropCoin* coin = other.gameObject().GetComponent<DropCoin>();
    if (!coin || coin->isCollected) return;
    StopTryPickingMoney();
    isPicking = true;
    if (character) character->Stand();
    SetAutoSwitch(false);
    // The coin can be collected or destroyed while the animation plays, so it is held by handle
    // and checked again at the end.
    platform::Handle<DropCoin> picked(coin);
    PlayOnce(shouqian, [this, picked] {
        // Comes before the checks, so the cashier is released even when the coin is gone. Such a
        // pickup counts no job.
        resetActiveState();
        CoinThrower* thrower = CoinThrower::Instance();
        if (!picked || picked->isCollected || !thrower) return;
        thrower->RecycleCoin(*picked, false);
        CountJob();
    });
}

}  // namespace Vexel
