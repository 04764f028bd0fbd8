/*
 * Taps and key presses sent to a started salon show what each HUD icon opens, when its lock, offer
 * or badge is visible, and how the strips move around open windows. Saved state is changed through
 * the managers, a few frames are stepped so the HUD can take it in, and the visible objects are
 * then read by path. The fixture presets a finished tutorial and a raised settings badge. The last
 * test builds its own world, because debug mode has to be in the scene before the game starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/config/Advertising.h"
#include "core/GameManager.h"
#include "goals/AchieveManager.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "ui/DialogPanel.h"
#include "ui/LockDialog.h"
#include "ui/MenuIcon.h"
#include "ui/MenuPanel.h"
#include "platform/ui/Text.h"
#include "SalonWindows.h"
#include "platform/ui/Button.h"
#include "support/SalonWorld.h"

using namespace Vexel;

namespace {

class MenuIcons : public testsupport::SalonWindows {
protected:
    // These keys are in the store before the game starts, so the HUD finds the settings badge
    // already raised, as if an earlier run had left it.
    MenuIcons() : SalonWindows({{"GUIDE", 18}, {"SettingRedDotShow", "True"}}) {}

    BeanManager& beans() { return *BeanManager::Instance(); }
    // Half a second is 30 steps, in which the closing animations end. Without the wait, the next
    // tap could meet a window or a strip that is still moving.
    void CloseAll() {
        windows().HideAllWindow();
        Seconds(0.5);
    }
    // Reads the text as displayed, after key lookup, so it has to be compared with a looked-up
    // name and not with a table key.
    std::string DialogMessage() {
        return Get<platform::Text>("DialogPanel/MessageBg/MessageTxt").text;
    }
};

// Each case must leave nothing open, since the next one expects its own window to be the only
// entry in the list of open windows.
TEST_F(MenuIcons, EveryIconOfTheHudOpensItsWindowWhenTapped) {
    beans().SetHairLv(900, 1);  // the staff are no longer locked
    Find("MenuPanel/LeftMenu/MainTask").SetActive(true);  // as the first quest arrives
    Seconds(0.1);
    const struct {
        std::string icon;
        std::string window;
    } cases[] = {
        {"BottomMenu/AdornIcon", "AdornPanel"},  {"BottomMenu/HairIcon", "HairPanel"},
        {"BottomMenu/EmployeeIcon", "EmployeePanel"}, {"LeftMenu/SettingIcon", "SettingPanel"},
        {"LeftMenu/TaskIcon", "TaskPanel"},      {"LeftMenu/MainTask", "MainTaskPanel"},
        {"LeftMenu/BigIcon", "BagBigPanel"},     {"LeftMenu/Custom", "CustomPanel"},
        {"LeftMenu/AdvertiseIcon", "AdvertisePanel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        Tap("MenuPanel/" + c.icon);
        // Comparing the whole list also catches a tap that opens a second window besides the
        // expected one.
        EXPECT_EQ(Shown(), std::vector<std::string>{c.window});
        CloseAll();
    }
}

TEST_F(MenuIcons, ATappedOfferOpensItsBoostAtThePlayersLevelAndLeavesAtOnce) {
    // The offer is switched on by hand, so the test need not wait for the offer clock to bring it
    // out.
    platform::GameObject& offer = Find("MenuPanel/RightMenu/GaoFeng");
    offer.SetActive(true);
    Seconds(0.1);
    Tap("MenuPanel/RightMenu/GaoFeng");
    EXPECT_EQ(Shown(), std::vector<std::string>{"ADPanel"});
    // The offer is gone while its panel is still open; it does not wait for the player to answer.
    EXPECT_FALSE(offer.activeSelf());
    // The pointer form of any_cast gives null when the argument holds another type, so the
    // assertion below must come before the fields are read.
    const auto* row = std::any_cast<Advertising>(&windows().GetWindow("ADPanel")->Argument());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Group, 300);
    // The row has to match both the tapped offer's group and the player's present level in it,
    // since a group has one row for each level.
    EXPECT_EQ(row->Level, beans().GetAdvertisingLV(300));
}

// The expected names come from the tables, so a renamed row needs no change here. The employee
// icon waits for level 1 of hair group 900, the promotion for decoration group 300.
TEST_F(MenuIcons, ALockedIconNamesWhatItWaitsForAndOpensNothingElse) {
    const struct {
        std::string icon;
        std::string named;  // the English name of the row the lock waits for
    } cases[] = {
        {"BottomMenu/EmployeeIcon", DataManager::Instance().GetLanguageTxt(DataManager::Instance().GetHair(900, 1)->Name)},
        {"BottomMenu/Advertise", DataManager::Instance().GetLanguageTxt(DataManager::Instance().GetAdorn(300, 0)->Name)},
    };
    // Both groups must start unowned, or the icons would be open and the taps below would test
    // something else.
    ASSERT_EQ(beans().GetHairLv(900), 0);
    ASSERT_EQ(beans().GetAdornLv(300), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        EXPECT_TRUE(Find("MenuPanel/" + c.icon + "/Lock").activeSelf());
        Tap("MenuPanel/" + c.icon);
        EXPECT_EQ(Shown(), std::vector<std::string>{"DialogPanel"});
        // The message has other words around the name, so it is searched and not compared whole; a
        // failure prints the full text.
        EXPECT_NE(DialogMessage().find(c.named), std::string::npos) << DialogMessage();
        CloseAll();
    }
    // The promotion's lock opens once its decoration is owned.
    beans().SetAdornLv(300, 1);
    Seconds(0.1);
    EXPECT_FALSE(Find("MenuPanel/BottomMenu/Advertise/Lock").activeSelf());
}

TEST_F(MenuIcons, ALockWaitingForARowTheTablesLackOpensNoDialog) {
    // The capture has to exist before the two calls, so that it receives what they log.
    platform::LogCapture log;
    EXPECT_FALSE(LockDialog::ForHair(987654));
    EXPECT_FALSE(LockDialog::ForAdorn(987654));
    EXPECT_TRUE(log.Contains("987654"));
}

// Opening the first window moves the strips and closing the last brings them back; windows opened
// or closed in between leave them where they are.
TEST_F(MenuIcons, TheStripsSlideOutWhileAWindowIsOpenAndBackWhenTheLastCloses) {
    MenuPanel& hud = *MenuPanel::Instance();
    const auto rect = [](platform::GameObject* strip) { return strip->TransformAs<platform::RectTransform>(); };
    platform::RectTransform *top = rect(hud.Top.Get()), *bottom = rect(hud.Bottom.Get());
    platform::RectTransform *left = rect(hud.Left.Get()), *right = rect(hud.Right.Get());
    // The resting places are copied before anything opens, so the final checks compare with the
    // true starting points and catch drift after one trip out and back.
    const platform::Vec2 topAt = top->anchoredPosition(), bottomAt = bottom->anchoredPosition();
    const platform::Vec2 leftAt = left->anchoredPosition(), rightAt = right->anchoredPosition();
    EXPECT_FLOAT_EQ(bottomAt.y, 0.5f * bottom->size().y);  // resting half inside the edge
    Open("SettingPanel");
    Open("SettingPanel_2");  // a second window over the first slides nothing more
    EXPECT_TRUE(hud.IsOut());
    // The bottom strip travels one and a half times its height. At a height of 200 it would rest
    // at y = 100 and slide to y = -200.
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, -bottom->size().y);
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, -left->size().x);
    EXPECT_FLOAT_EQ(right->anchoredPosition().x, right->size().x);
    // The top strip is the one that does not take part in the slide.
    EXPECT_EQ(top->anchoredPosition(), topAt);
    BackKey();
    EXPECT_TRUE(hud.IsOut());  // the first window is back
    BackKey();
    EXPECT_FALSE(hud.IsOut());
    EXPECT_EQ(bottom->anchoredPosition(), bottomAt);
    EXPECT_EQ(left->anchoredPosition(), leftAt);
    EXPECT_EQ(right->anchoredPosition(), rightAt);
}

// The task icon's badge shows while a finished daily task or an achievement tier waits to be
// collected, whichever group it is in; the main quest's while the current task's reward waits.
TEST_F(MenuIcons, TheTaskBadgesShowWhileARewardWaits) {
    Find("MenuPanel/LeftMenu/MainTask").SetActive(true);  // as the first quest arrives
    const DataManager& data = DataManager::Instance();
    ASSERT_FALSE(beans().GetTodayTaskBean().empty());
    // A reference to the live task, so the steps below change what the HUD reads and not a copy.
    DailyTaskBean& daily = beans().GetTodayTaskBean().begin()->second;
    const auto achievement = [](int32_t group) -> AchieveBean& {
        return *AchieveManager::Instance()->GetAchieveBeans().Find(group);
    };
    // A group's progress equal to its number of tiers means that every tier is collected.
    const auto tiers = [&](int32_t group) { return int32_t(data.GetAchieves(group)->size()); };
    // The two ends of the table are used, so a badge that looks at only the first group, or stops
    // before the last, fails.
    const int32_t first = data.GetAchieves().front().Group, last = data.GetAchieves().back().Group;
    // The current quest is a position in the task list, while the finish and reward setters take
    // the row's ID, so it is translated here.
    const int32_t quest = data.GetAllMainTasks()[size_t(beans().GetCurrentMainTask())].ID;
    const auto lit = [&](const char* icon) { return Find(std::string("MenuPanel/LeftMenu/") + icon + "/RedDotNode/IconMain").activeSelf(); };
    // The steps build on each other and must stay in this order. Each change stays in force, so a
    // badge goes out only because the reward before it was collected.
    const struct {
        const char* what;
        std::function<void()> change;
        bool tasks, mainQuest;
    } steps[] = {
        {"nothing to collect", [] {}, false, false},
        {"a daily task finished", [&] { daily.Finished = true; }, true, false},
        {"its reward collected", [&] { daily.Geted = true; }, false, false},
        {"a tier of the last achievement group reached", [&] { achievement(last).value = 1'000'000'000; }, true, false},
        {"all its tiers collected", [&] { achievement(last).taskProgress = tiers(last); }, false, false},
        {"a tier of the first group reached", [&] { achievement(first).value = 1'000'000'000; }, true, false},
        {"all its tiers collected too", [&] { achievement(first).taskProgress = tiers(first); }, false, false},
        {"the quest's task finished", [&] { beans().SetMainTaskFinish(quest, true); }, false, true},
        {"its reward collected", [&] { beans().SetMainTaskGetReward(quest, true); }, false, false},
    };
    for (const auto& step : steps) {
        step.change();
        Seconds(0.1);
        EXPECT_EQ(lit("TaskIcon"), step.tasks) << step.what;
        EXPECT_EQ(lit("MainTask"), step.mainQuest) << step.what;
        // The quest's sign and its badge take turns: exactly one of them shows at each step.
        EXPECT_EQ(Find("MenuPanel/LeftMenu/MainTask/MainTaskSign").activeSelf(), !step.mainQuest) << step.what;
    }
}

// Nothing is raised here; the badge can come only from the key that the fixture saved before the
// start.
TEST_F(MenuIcons, ABadgeOfTheSettingsRaisedInAnEarlierRunShowsAtStart) {
    EXPECT_TRUE(Find("MenuPanel/LeftMenu/SettingIcon/RedDot").activeSelf());
}

TEST_F(MenuIcons, TheDebugButtonShowsOnlyInDebugMode) {
    ASSERT_FALSE(GameManager::Instance()->IsDebug);
    EXPECT_FALSE(Find("MenuPanel/Debug").activeSelf());
}

}  // namespace

namespace {

// This test uses no fixture, since the fixture's constructor starts the game before a test body
// could edit the scene.
TEST(DebugButton, InDebugModeItOpensTheDebugWindow) {
    testsupport::SalonWorld world;
    // The edit has to precede Start, which loads the scene; the flag sits on the first component
    // of the first object.
    world.EditFile("Scenes/Start.json", [](nlohmann::json& scene) {
        scene["objects"][0]["components"][0]["IsDebug"] = true;
    });
    world.Start();
    platform::GameObject& button = *world.engine().FindPath("Canvas/MenuPanel/Debug");
    ASSERT_TRUE(button.activeSelf());
    // The click goes straight to the button component, so this test does not depend on where the
    // button lies on the screen.
    button.GetComponent<platform::Button>()->Click();
    world.Run(0.3);
    EXPECT_EQ(UIManagers::Instance()->OpenWindowNames(), std::vector<std::string>{"DebugPanel"});
}

}  // namespace
