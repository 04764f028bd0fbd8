/*
 * Moves the postman between his seat and a trip, with the saved trip end deciding which: he is
 * away while now lies before it. StartOff walks him out, saves the end and starts the countdown;
 * the countdown finishes by calling Getback, which walks him home from the exit and seats him.
 * StartWork chooses between seat and countdown from the same saved end. Bubbles and countdown are
 * shown through PostmanLink.
 */
#include "world/EmployeeTuiXiaoYuanXiaoDi.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/config/Product.h"
#include "core/links/PostmanLink.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"
#include "salon/SpineCharacter.h"
#include "salon/TouristsManager.h"
#include "upgrades/Countdown.h"
#include "world/WatchArea.h"

namespace Vexel {

void EmployeeTuiXiaoYuanXiaoDi::LoadFields(platform::FieldReader& fields) {
    IEmpolyee::LoadFields(fields);
    fields.ReadObject("restTran", restTran);
}

platform::DateTime EmployeeTuiXiaoYuanXiaoDi::Now() const { return engine().clock().Now(); }

platform::DateTime EmployeeTuiXiaoYuanXiaoDi::TripEnd() const { return BeanManager::Instance()->GetPostManWorkTime(); }

bool EmployeeTuiXiaoYuanXiaoDi::IsAway() const { return Now() < TripEnd(); }

platform::Vec2 EmployeeTuiXiaoYuanXiaoDi::ExitPoint() const {
    const TouristsManager* guests = TouristsManager::Instance();
    // Without an exit area his own position serves. The point is drawn anew on each call, so he
    // may return at another spot than he left by.
    return guests && guests->backyardExitArea ? guests->backyardExitArea->RandomPos() : Position();
}

void EmployeeTuiXiaoYuanXiaoDi::PlaceAt(platform::Vec2 point) { transform().SetPosition({point.x, point.y, 0}); }

// Acts on the skeleton's object; without an avatar or skeleton nothing changes, and IsVisible then
// reports false.
void EmployeeTuiXiaoYuanXiaoDi::SetVisible(bool flag) {
    SpineCharacter* avatar = character ? character->avatar.Get() : nullptr;
    if (avatar && avatar->skAnim) avatar->skAnim->gameObject().SetActive(flag);
}

bool EmployeeTuiXiaoYuanXiaoDi::IsVisible() const {
    const SpineCharacter* avatar = character ? character->avatar.Get() : nullptr;
    return avatar && avatar->skAnim && avatar->skAnim->gameObject().activeSelf();
}

void EmployeeTuiXiaoYuanXiaoDi::HideBubble() { PostmanLink::Get().HideBubble(); }

void EmployeeTuiXiaoYuanXiaoDi::ShowBubble() {
    // Goods in the pocket always show as cargo: a letter bubble would let the next loading
    // overwrite what he brought back. The tap on the cargo decides what the goods bring.
    platform::Transform& seat = restTran ? restTran->transform() : transform();
    // The word "empty" is the saved mark of a pocket without goods; any other text shows the cargo
    // bubble.
    if (BeanManager::Instance()->GetPostManPocket() != "empty") {
        platform::Log::Info("显示领取气泡");
        PostmanLink::Get().ShowCargo(seat);
    } else {
        platform::Log::Info("显示出发气泡");
        PostmanLink::Get().ShowLetter(seat);
    }
}

void EmployeeTuiXiaoYuanXiaoDi::Sit() {
    ShowBubble();
    const platform::Vec2 seat = PointOf(restTran);
    // The seat becomes his walk target as well as his position, so the two agree.
    WalkTo(seat);
    PlaceAt(seat);
    SetVisible(true);
    SitDown(1);
}

void EmployeeTuiXiaoYuanXiaoDi::Absent() {
    HideBubble();
    PlaceAt(ExitPoint());
    SetVisible(false);
}

void EmployeeTuiXiaoYuanXiaoDi::StartWork() {
    IEmpolyee::StartWork();
    if (!IsAway()) {
        Sit();
        ShowBubble();
        return;
    }
    Absent();
    // Counts to the saved end, so a resumed trip lasts only for the time that was left.
    RunCountdown();
}

void EmployeeTuiXiaoYuanXiaoDi::StartRest() {
    IEmpolyee::StartRest();
    // A trip under way goes on: he comes back when it is over, not when his rest begins.
    if (!IsAway()) Getback();
}

void EmployeeTuiXiaoYuanXiaoDi::StartOff() {
    if (IsAway()) return;
    HideBubble();
    PlaceAt(PointOf(restTran));
    SetVisible(true);
    SetAutoSwitch(true);
    // He is hidden on reaching the exit, but the trip time already runs while he walks there.
    WalkTo(ExitPoint(), [this] { SetVisible(false); });
    // Kept when the trip length cannot be read: the saved end then lies an hour back, IsAway is
    // false and the countdown goes straight on to Getback.
    float hours = -1;
    try {
        hours = DataManager::Instance().GetSalesmanTime(GroupId, BeanManager::Instance()->GetEmployeeLv(GroupId));
    } catch (const std::exception& error) {
        platform::Log::Error("postman trip: " + std::string(error.what()));
    }
    // Must be saved before RunCountdown, whose loop reads it and would otherwise find the old trip
    // already over.
    BeanManager::Instance()->SetPostManWorkTime(Now().AddHours(hours));
    CountJob();
    RunCountdown();
}

void EmployeeTuiXiaoYuanXiaoDi::RunCountdown() {
    StopRoutine(countdown_);
    countdown_ = StartRoutine(WaitGetbackRoutine());
}

platform::Routine EmployeeTuiXiaoYuanXiaoDi::WaitGetbackRoutine() {
    // The end is read again on each pass, so SpeedUp takes effect within about a second without
    // restarting the routine.
    while (Now() < TripEnd()) {
        PostmanLink::Get().ShowCountdown(Countdown::Format(TripEnd().SecondsSince(Now())));
        co_await platform::WaitSeconds{1};
    }
    countdown_ = {};
    PostmanLink::Get().HideCountdown();
    Getback();
}

void EmployeeTuiXiaoYuanXiaoDi::SpeedUp(const Product& product, const std::function<void()>& used) {
    // Another product group or no trip returns before `used` is called, so nothing leaves the bag.
    if (product.Group != SpeedUpGroup || !IsAway()) return;
    // MinusTime is in seconds: 600 moves an end at 12:30:00 to 12:20:00. An end moved into the
    // past finishes the trip on the next pass.
    BeanManager::Instance()->SetPostManWorkTime(TripEnd().AddSeconds(-product.MinusTime));
    if (used) used();
}

void EmployeeTuiXiaoYuanXiaoDi::Getback() {
    HideBubble();
    // He is moved to the exit before he is shown, so he does not appear where he was hidden.
    PlaceAt(ExitPoint());
    SetVisible(true);
    SetAutoSwitch(true);
    WalkTo(PointOf(restTran), [this] {
        Sit();
        ShowBubble();
    });
}

}  // namespace Vexel
