/*
 * Drives the staff list and the employee window and checks them against the rules in
 * EmployeePurchase. Tests set level, silver and cool-down through BeanManager, open a window, and
 * read its buttons, texts and bars by path. Times are taken from the engine's clock, which moves
 * on while windows open, so most of them are compared with a tolerance. The windows must agree
 * with the purchase: what they show as affordable is what Buy accepts, and a lock or a running
 * cool-down holds in both.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "upgrades/EmployeeInfoPanel.h"
#include "upgrades/EmployeePurchase.h"
#include "world/EmployeeManager.h"
#include "../ui/SalonWindows.h"

using namespace Vexel;

namespace {

constexpr int Cashier = 100;  // 3000 silver to hire (5 prestige, 5 minutes of cool-down); five levels

class StaffWindows : public testsupport::SalonWindows {
protected:
    // The balance is put into the saved data before the game starts, as a string like the store
    // keeps it. The default of 5000 covers one hire of the cashier and leaves 2000.
    explicit StaffWindows(int64_t silver = 5000)
        : testsupport::SalonWindows({{"GUIDE", 18}, {"PlayerSilver", std::to_string(silver)}}) {}

    BeanManager& beans() { return *BeanManager::Instance(); }
    platform::DateTime Now() { return engine().clock().Now(); }
    const Employee& Row(int group, int level) { return *DataManager::Instance().GetEmployee(group, level); }
    // Cells are addressed by their place in the list, which follows the table; the cashier is at
    // 0.
    platform::GameObject& Cell(size_t index) {
        return *Find("EmployeePanel/EmployeeItemsView/Viewport/Content").children()[index];
    }
    bool IsShown(platform::GameObject& object, const std::string& path) {
        return object.transform().Find(path)->gameObject().activeSelf();
    }
    std::string TextOf(platform::GameObject& object, const std::string& path) {
        return object.transform().Find(path)->gameObject().GetComponent<platform::Text>()->text;
    }
    float FillOf(platform::GameObject& object, const std::string& path) {
        return object.transform().Find(path)->gameObject().GetComponent<platform::Image>()->fillAmount();
    }
    // The window is handed the row of the employee's present level, which is the row a purchase
    // starts from. Set the level before calling this, or the window shows the wrong step.
    void OpenInfo(int group) {
        Open("EmployeeInfoPanel", &Row(group, beans().GetEmployeeLv(group)));
    }
};

TEST_F(StaffWindows, AHirePaysTheSilverAndThePrestigeItShowsStartsTheCoolDownAndPutsTheEmployeeToWork) {
    OpenInfo(Cashier);
    platform::GameObject& info = Find("EmployeeInfoPanel");
    // The prestige shown beside the hire is the prestige the hire pays: the level-0 row's.
    EXPECT_EQ(TextOf(info, "Information/Current/Info/ImgTxt/MultilingualTxt"), std::to_string(Row(Cashier, 0).PrestigeAddition));
    EXPECT_FALSE(IsShown(info, "Information/Next"));
    // Read before the tap, so the check does not depend on the prestige the game starts with.
    const int64_t prestige = beans().GetPlayerPrestige();
    Tap("EmployeeInfoPanel/Button/Enable");
    EXPECT_EQ(beans().GetPlayerSilver(), 2000);
    EXPECT_EQ(beans().GetPlayerPrestige(), prestige + Row(Cashier, 0).PrestigeAddition);
    EXPECT_EQ(beans().GetEmployeeLv(Cashier), 1);
    // The cool-down comes from the hire just paid: 5 minutes are 300 seconds, less what the clock
    // moved since the tap.
    EXPECT_NEAR(EmployeePurchase::CoolDownLeft(Cashier, Now()), 5 * 60, 1);
    EXPECT_TRUE(EmployeeManager::Instance()->employees[0]->IsWorking());
    EXPECT_TRUE(Shown().empty());
    // A second press on the closing window buys nothing more.
    Get<EmployeeInfoPanel>("EmployeeInfoPanel").OnClickUnLock();
    EXPECT_EQ(beans().GetPlayerSilver(), 2000);
    EXPECT_EQ(beans().GetEmployeeLv(Cashier), 1);
}

TEST_F(StaffWindows, DuringTheCoolDownTheListShowsTheCountdownAndNoPriceAndTheWindowOnlyTheAdvert) {
    beans().SetEmployeeLv(Cashier, 1);
    beans().AddPlayerSilver(10000);  // level 2 costs 7500
    // 30 hours and 65 seconds read as 30:01:05. The test compares only the first six characters,
    // since the seconds may have moved on by the time the cell is read.
    beans().SetEmployeeUnlockCD(Cashier, Now().AddSeconds(30 * 3600 + 65));
    Open("EmployeePanel");
    platform::GameObject& cell = Cell(0);
    EXPECT_TRUE(IsShown(cell, "ProgressBg"));
    EXPECT_EQ(TextOf(cell, "ProgressBg/Time").substr(0, 6), "30:01:");  // total hours, never rounded up
    EXPECT_FALSE(IsShown(cell, "Cost"));
    EXPECT_TRUE(IsShown(cell, "Unlock"));  // the hint still follows the balance
    OpenInfo(Cashier);
    platform::GameObject& info = Find("EmployeeInfoPanel");
    EXPECT_TRUE(IsShown(info, "Button/Disable"));
    EXPECT_FALSE(IsShown(info, "Button/Enable"));
    EXPECT_TRUE(IsShown(info, "ViewAD"));
    EXPECT_FALSE(IsShown(info, "AdViewBtn"));
}

TEST_F(StaffWindows, AtTheLastLevelTheCoolDownBarMeasuresTheStepThatLedThere) {
    const int last = int(DataManager::Instance().GetEmployees(Cashier)->size()) - 1;
    beans().SetEmployeeLv(Cashier, last);
    // The last row has no further step, so the length of the bar is taken from the row before it.
    // A quarter of that time is left, which makes the bar three quarters full.
    const int minutes = Row(Cashier, last - 1).UpdateTime;
    beans().SetEmployeeUnlockCD(Cashier, Now().AddMinutes(minutes / 4.0));
    Open("EmployeePanel");
    EXPECT_NEAR(FillOf(Cell(0), "ProgressBg/Progress"), 0.75f, 0.01f);
    EXPECT_FALSE(IsShown(Cell(0), "Unlock"));  // nothing left to buy
}

struct HintCase {
    const char* name;
    int64_t silver;
    bool hint;
    bool badge;
};

// Stands apart from StaffWindows because the starting silver comes from the case. The parameter
// can already be read in the constructor, as GoogleTest sets it before it builds the fixture.
class StaffHint : public testsupport::SalonWindows, public ::testing::WithParamInterface<HintCase> {
protected:
    StaffHint() : testsupport::SalonWindows({{"GUIDE", 18}, {"PlayerSilver", std::to_string(GetParam().silver)}}) {}
};

TEST_P(StaffHint, TheAffordabilityHintAndTheBadgeFollowWhatThePurchaseAccepts) {
    windows().ShowWindow("", "EmployeePanel", {});
    // Lets the game run some frames, so that the window has opened and filled its cells before
    // they are read.
    for (int i = 0; i < 30; ++i) game_->Step();
    platform::GameObject& cell = *Find("EmployeePanel/EmployeeItemsView/Viewport/Content").children()[0];
    EXPECT_EQ(cell.transform().Find("Unlock")->gameObject().activeSelf(), GetParam().hint);
    EXPECT_EQ(cell.transform().Find("RedDotNode/IconSub")->gameObject().activeSelf(), GetParam().badge);
}

// The cases lie one silver below, at and above the hiring price of 3000, so an exact balance must
// count as enough for the hint and the badge alike.
INSTANTIATE_TEST_SUITE_P(Cases, StaffHint,
                         ::testing::Values(HintCase{"Short", 2999, false, false}, HintCase{"ExactlyThePrice", 3000, true, true},
                                           HintCase{"More", 3001, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaffWindows, ThePromotionAdvertTakesEightHoursOffAndClearsACoolDownItEnds) {
    beans().SetEmployeeLv(Cashier, 1);
    beans().SetEmployeeUnlockCD(Cashier, Now().AddHours(20));
    // 20 hours less 8 leaves 12. In the second round only 5 hours are left, so the end time is set
    // back to MinValue and not to a moment in the past.
    EmployeePurchase::Promote(Cashier, Now());
    EXPECT_NEAR(EmployeePurchase::CoolDownLeft(Cashier, Now()), 12 * 3600, 1);
    beans().SetEmployeeUnlockCD(Cashier, Now().AddHours(5));
    EmployeePurchase::Promote(Cashier, Now());
    EXPECT_EQ(beans().GetEmployeeUnlockCD(Cashier), platform::DateTime::MinValue());
}

TEST_F(StaffWindows, ACoolDownThatRunsOutWhileShownBringsTheBuyButtonBackWithoutAnAdvertsReward) {
    beans().SetEmployeeLv(Cashier, 1);
    beans().AddPlayerSilver(10000);
    const platform::DateTime end = Now().AddSeconds(2);
    beans().SetEmployeeUnlockCD(Cashier, end);
    OpenInfo(Cashier);
    platform::GameObject& info = Find("EmployeeInfoPanel");
    EXPECT_TRUE(IsShown(info, "Button/Disable"));
    // Longer than the 2 seconds of cool-down, so the open window has to notice the end by itself;
    // it is not opened again.
    Seconds(3.5);
    EXPECT_TRUE(IsShown(info, "Button/Enable"));
    EXPECT_FALSE(IsShown(info, "ProgressBg"));
    EXPECT_FALSE(IsShown(info, "ViewAD"));
    // The advert's reward would have ended so short a cool-down and left MinValue here, so the
    // unchanged end time tells the two ways apart.
    EXPECT_EQ(beans().GetEmployeeUnlockCD(Cashier), end);  // run out, not shortened by eight hours
}

TEST_F(StaffWindows, BackYardStaffWaitForTheBackYardAndTheAdvertLockForItsAdvert) {
    const int Maintenance = 700;
    const int Director = 1000;
    // The two locks are separate: the back yard holds group 700 but not group 1000, which is held
    // by its advert lock instead.
    EXPECT_TRUE(EmployeePurchase::BackYardLocked(Maintenance, beans()));
    EXPECT_FALSE(EmployeePurchase::BackYardLocked(Director, beans()));
    EXPECT_FALSE(EmployeePurchase::Check(Row(Maintenance, 0), Now()).canBuy);
    // The director starts advert-locked: neither the window nor a link can hire him past it.
    EXPECT_TRUE(beans().GetEmployeeADLock(Director));
    // Adds plenty of silver, so that the refusal below does not come from a short balance.
    beans().AddPlayerSilver(100000);
    EXPECT_FALSE(EmployeePurchase::Buy(Row(Director, 0), Now()));
    EXPECT_EQ(beans().GetEmployeeLv(Director), 0);
    Open("EmployeePanel");
    EXPECT_TRUE(IsShown(Cell(8), "Lock"));  // the director's cell, last in table order
}

}  // namespace
