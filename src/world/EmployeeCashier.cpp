#include "world/EmployeeCashier.h"

#include "core/config/Employee.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeCashier::LoadFields(platform::FieldReader& fields) {
    IEmpolyee::LoadFields(fields);
    fields.ReadComponent("collider2d", collider2d);
}

void EmployeeCashier::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->chashierRestTran);
    StopTryPickingMoney();
}

void EmployeeCashier::StartWork() {
    IEmpolyee::StartWork();
    resetActiveState();
    const Employee* row = Row();
    if (character) character->SetWalkSpeedMultiple(1 + (row ? row->SkillVal1 : 0) / 100);
    StartNewJob();
}

void EmployeeCashier::StartRest() {
    IEmpolyee::StartRest();
    StopTryPickingMoney();
    resetActiveState();
    WalkTo(RestPosition, [this] { SitDown(1); });
}

void EmployeeCashier::resetActiveState() {
    isPicking = false;
    SetAutoSwitch(true);
    if (character) character->CarryOn();
}

void EmployeeCashier::TryPickupMoney() {
    if (collider2d) collider2d->SetEnabled(true);
}

void EmployeeCashier::StopTryPickingMoney() {
    if (collider2d) collider2d->SetEnabled(false);
}

platform::Transform* EmployeeCashier::GetNearbyTarget() const {
    CoinThrower* thrower = CoinThrower::Instance();
    DropCoin* coin = thrower ? thrower->FindNearbyCoin(transform()) : nullptr;
    return coin ? &coin->transform() : nullptr;
}

void EmployeeCashier::StartNewJob() {
    StopTryPickingMoney();
    // Only one job chain: a call still pending (a restart of work) would start a second one.
    CancelInvoke("StartNewJob");
    platform::Transform* target = GetNearbyTarget();
    if (!target) {
        Invoke("StartNewJob", LookAgain, [this] { StartNewJob(); });
        return;
    }
    WalkTo(target->position().xy(), [this] {
        TryPickupMoney();
        Invoke("StartNewJob", PickupWindow, [this] { StartNewJob(); });
    });
}

void EmployeeCashier::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.CompareTag("coin") || isPicking) return;
    DropCoin* coin = other.gameObject().GetComponent<DropCoin>();
    if (!coin || coin->isCollected) return;
    StopTryPickingMoney();
    isPicking = true;
    if (character) character->Stand();
    SetAutoSwitch(false);
    platform::Handle<DropCoin> picked(coin);
    PlayOnce(shouqian, [this, picked] {
        resetActiveState();
        CoinThrower* thrower = CoinThrower::Instance();
        if (!picked || picked->isCollected || !thrower) return;
        thrower->RecycleCoin(*picked, false);
        CountJob();
    });
}

}  // namespace Vexel
