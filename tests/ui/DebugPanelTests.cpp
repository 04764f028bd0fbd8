/*
 * Checks what the debug window's rows report, change and open when a command is run. Single
 * commands are data: each entry of Commands goes through one parameterized body that fills the
 * row, taps it, reads the message line and, for a refusal, compares the saved state before and
 * after. Tests that need several steps build on the DebugRows fixture, which has the panel open
 * before the body starts. Tests that need another scene or letter table make their own SalonWorld,
 * edit it, and only then call Start, because the game has to come up with the edited data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/BagItemContext.h"
#include "core/ProduceContext.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "SalonWindows.h"
#include "support/SalonWorld.h"
#include "support/SavedKeys.h"
#include "ui/DebugItem.h"
#include "ui/DebugPanel.h"
#include "ui/Multilingual.h"
#include "ui/SlideInPanels.h"

using namespace Vexel;

namespace {

// Types a text into a field and ends the edit.
void EnterText(platform::InputField& input, const std::string& text) {
    // The text is set between activating and deactivating the field, so a row sees a whole edit
    // with its end, not only a changed text.
    input.ActivateInputField();
    input.SetText(text);
    input.DeactivateInputField();
}

// The debug window opened straight away, its rows driven as a developer would: text typed into
// a row's fields, then its button tapped.
class DebugRows : public testsupport::SalonWindows {
protected:
    // The base fixture is complete before this body runs, so the window can be opened here and
    // each test starts with the panel showing.
    DebugRows() { Open("DebugPanel"); }

    BeanManager& beans() { return *BeanManager::Instance(); }
    void Enter(const std::string& row, const std::string& field, const std::string& text) {
        // Paths in this fixture start at the window's name; the tests that hold a SalonWorld of
        // their own start at "Canvas/" instead.
        EnterText(Get<platform::InputField>("DebugPanel/Rows/" + row + "/" + field), text);
    }
    // Fills the fields that have a text and taps the row's button; the message line afterwards.
    std::string Run(const std::string& row, const std::string& val = "", const std::string& group = "",
                    const std::string& id = "") {
        // Holds pointers to the parameters, not copies, which is fine because the array does not
        // outlive the call.
        const std::pair<const char*, const std::string*> fields[] = {
            {"ItemInputVal", &val}, {"ItemInputGroup", &group}, {"ItemInputID", &id}};
        for (const auto& [field, text] : fields) {
            // An empty text leaves the field as it is, so whatever was typed earlier still counts.
            // Run cannot clear a field; that takes Enter with "".
            if (!text->empty()) Enter(row, field, *text);
        }
        Tap("DebugPanel/Rows/" + row + "/ItemBtn");
        return Get<platform::Text>("DebugPanel/Message").text;
    }
};

// One row of the command table. A text left "" is not typed at all, and an effect of nullptr means
// the message, and for a refusal the unchanged state, is all there is to check.
struct CommandCase {
    std::string name;
    std::string row;
    // The meaning depends on the command: Currency reads them as silver, prestige and gold, while
    // Adron takes the decoration group from group and the level from id.
    std::string val, group, id;
    // False for a refused command, whose message must then contain "refused".
    bool done;
    std::string message;  // a part of the message line
    // What the command changed (a refused one changes nothing saved, which the test checks itself).
    std::function<void(BeanManager&)> effect;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds GetParam to a fixture that already is a test; TestWithParam would bring
// in a second Test base.
class DebugCommandTable : public DebugRows, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(DebugCommandTable, AValidInputTakesEffectAndABadOneIsRefusedWithNothingChanged) {
    const CommandCase& c = GetParam();
    // Taken once the panel is open, so a later difference comes from typing or from the command
    // and not from opening the window.
    const auto before = testsupport::StoredState(store());
    const std::string message = Run(c.row, c.val, c.group, c.id);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // Compares two booleans, so it fails both ways: a done case whose message says "refused", and
    // a refused case whose message does not.
    EXPECT_EQ(message.find("refused") == std::string::npos, c.done) << message;
    // Runs before the state is compared below, so the effect of a refused case may only read.
    // CurrencyBeyondTheBalanceTakesNothingAtAll has both: its effect sees prestige still at 0.
    if (c.effect) c.effect(beans());
    if (!c.done) {
        EXPECT_EQ(testsupport::StoredState(store()), before);
    }
}

// Takes any of the three tables together with the matching level getter as a member pointer. The
// first row gives the group's number, so every group needs at least one row. An empty table
// returns true, so this alone does not prove that a group was set.
bool EveryGroupAtLevelOne(const auto& table, int32_t (BeanBaseManager::*level)(int32_t) const, BeanManager& beans) {
    for (const auto& group : table) {
        if ((beans.*level)(group.rows.front().Group) != 1) return false;
    }
    return true;
}

// The balances start at 200 silver, 0 prestige and 0 gold. Two inputs are picked to catch
// narrowing to 32 bits: 4294967496 is 2^32 + 200 and would turn into the existing group 200, and
// 4294967301 is 2^32 + 5 and would turn into a plausible amount of 5. The least 64-bit number has
// no positive counterpart, so a check that negates it first would overflow.
const CommandCase Commands[] = {
    {"CurrencyAddsAllThree", "Currency", "150", "7", "3", true, "silver +150, prestige +7, gold +3",
     [](BeanManager& b) {
         // 200 at the start plus the 150 typed into Val.
         EXPECT_EQ(b.GetPlayerSilver(), 350);
         EXPECT_EQ(b.GetPlayerPrestige(), 7);
         EXPECT_EQ(b.GetPlayerGold(), 3);
     }},
    {"CurrencyTakesANegativeAmount", "Currency", "-100", "", "", true, "silver -100",
     [](BeanManager& b) { EXPECT_EQ(b.GetPlayerSilver(), 100); }},
    {"CurrencyBeyondTheBalanceTakesNothingAtAll", "Currency", "-1000", "5", "", false, "only 200 silver",
     [](BeanManager& b) { EXPECT_EQ(b.GetPlayerPrestige(), 0); }},
    {"CurrencyOfTheLeastWholeNumber", "Currency", "-9223372036854775808", "", "", false,
     "there is only 200 silver for -9223372036854775808", nullptr},
    {"CurrencyOfNoNumber", "Currency", "lots", "", "", false, "Val \"lots\" is no whole number", nullptr},
    {"AdronSetsTheLevel", "Adron", "", "300", "2", true, "decoration 300 set to level 2",
     [](BeanManager& b) { EXPECT_EQ(b.GetAdornLv(300), 2); }},
    {"AdronBeyondTheLastRowIsTheLastRow", "Adron", "", "200", "99", true, "level 9 (its last row; 99 is beyond it)",
     [](BeanManager& b) { EXPECT_EQ(b.GetAdornLv(200), 9); }},
    {"AdronBelowZero", "Adron", "", "200", "-1", false, "level -1 is below 0", nullptr},
    {"AdronOfAGroupWithoutRows", "Adron", "", "12345", "1", false, "decoration group 12345 has no rows", nullptr},
    {"AdronOfAGroupBeyondThirtyTwoBits", "Adron", "", "4294967496", "1", false,
     "Group \"4294967496\" is no whole number from -2147483648 to 2147483647", nullptr},
    {"AdronOfALevelThatIsNoNumber", "Adron", "", "200", "x", false, "ID \"x\" is no whole number", nullptr},
    {"ItemPutsUnitsInTheBag", "Item", "5", "1", "1", true, "5 of product 1 level 1",
     [](BeanManager& b) { EXPECT_EQ(b.GetBagBeanNum(1, 1), 5); }},
    {"ItemOfANegativeAmount", "Item", "-3", "1", "1", false, "Val -3 is no amount", nullptr},
    {"ItemBeyondThirtyTwoBits", "Item", "4294967301", "1", "1", false, "Val 4294967301 is no amount", nullptr},
    {"ItemBeyondTheBagsCap", "Item", "2147483647", "1", "1", false, "takes at most", nullptr},
    {"ItemOfNoProduct", "Item", "1", "99", "1", false, "there is no product 99 level 1", nullptr},
    {"ParyBuildsThePoolAndOpensItsWindow", "Pary", "", "", "", true, "ParyPanel opened",
     [](BeanManager& b) { EXPECT_EQ(b.GetAdornLv(BeanManager::PARYGROUP), 1); }},
    {"TherapeuticCentreOpensTheBackYardWindow", "TherapeuticCentre", "", "", "", true, "NewFuncPanel opened", nullptr},
    {"MiniBigSaysThereIsNoPickerYet", "MiniBig", "", "", "", true, "there is no product picker", nullptr},
    {"ProduceOpensTheIdleLinesWindow", "Produce", "", "", "", true, "ProducePanel opened", nullptr},
    {"EmployeeSetsTheLevel", "Employee", "", "100", "3", true, "employee 100 set to level 3",
     [](BeanManager& b) { EXPECT_EQ(b.GetEmployeeLv(100), 3); }},
    {"EmployeeBelowZero", "Employee", "", "100", "-2", false, "level -2 is below 0", nullptr},
    {"RandomLetterDrawsALetter", "RandomLetter", "pocket", "", "", true, "RandomLetter: ", nullptr},
    {"PostManSaysThereIsNoPocketYet", "PostMan", "", "", "", true, "there is no postman's pocket", nullptr},
    {"MailBoxOpensTheCardGameWithoutAHostess", "MailBox", "", "", "", true, "MiniGameDialogPanel opened", nullptr},
    {"HairSetsTheLevel", "Hair", "", "100", "4", true, "hairstyle 100 set to level 4",
     [](BeanManager& b) { EXPECT_EQ(b.GetHairLv(100), 4); }},
    {"HairOfGroupZero", "Hair", "", "", "3", false, "hairstyle group 0 has no rows", nullptr},
    {"AllHairSetsEveryGroupToOne", "AllHair", "", "", "", true, "12 hairstyle groups set to level 1",
     [](BeanManager& b) {
         EXPECT_TRUE(EveryGroupAtLevelOne(DataManager::Instance().GetAllHairs(), &BeanBaseManager::GetHairLv, b));
     }},
    {"AllAdronSetsEveryGroupToOne", "AllAdron", "", "", "", true, "decoration groups set to level 1",
     [](BeanManager& b) {
         EXPECT_TRUE(EveryGroupAtLevelOne(DataManager::Instance().GetAllAdorns(), &BeanBaseManager::GetAdornLv, b));
     }},
    {"AllEmployeeSetsEveryGroupToOne", "AllEmployee", "", "", "", true, "9 employee groups set to level 1",
     [](BeanManager& b) {
         EXPECT_TRUE(
             EveryGroupAtLevelOne(DataManager::Instance().GetAllEmployees(), &BeanBaseManager::GetEmployeeLv, b));
     }},
    {"LetterIsReceived", "Letter", "", "", "5", true, "letter 5 received",
     [](BeanManager& b) { EXPECT_TRUE(b.GetHadLetter(5)); }},
    {"LetterOfNoRow", "Letter", "", "", "999", false, "there is no letter 999", nullptr},
    {"AllItemFillsTheBag", "AllItem", "2", "", "", true, "2 of each of 24 products",
     [](BeanManager& b) {
         // Two samples of the 24 products, one looked up with a level and one with -1 in its
         // place.
         EXPECT_EQ(b.GetBagBeanNum(4, 5), 2);
         EXPECT_EQ(b.GetBagBeanNum(1004, -1), 2);
     }},
    {"AllItemOfNoNumber", "AllItem", "2x", "", "", false, "Val \"2x\" is no whole number", nullptr},
    {"AllLetterReceivesEveryLetterOfAType", "AllLetter", "", "", "", true, "10 letters received",
     [](BeanManager& b) {
         EXPECT_TRUE(b.GetHadLetter(1));
         // Letter 3 has to stay out, which shows that the 10 received are not simply all rows.
         EXPECT_FALSE(b.GetHadLetter(3));
     }},
    {"SpicesAdds", "Spices", "4", "", "3", true, "4 of spice 3 added",
     [](BeanManager& b) { EXPECT_EQ(b.GetSpicesNum(3), 4); }},
    {"SpicesOfNoRow", "Spices", "4", "", "99", false, "there is no spice 99", nullptr},
    {"SpicesOfANegativeAmount", "Spices", "-1", "", "3", false, "Val -1 is no amount", nullptr},
    {"AllSpicesAddsEach", "AllSpices", "1", "", "", true, "1 of each of 15 spices",
     [](BeanManager& b) { EXPECT_EQ(b.GetSpicesNum(14), 1); }},
    {"PerfumeAdds", "Perfume", "2", "", "7", true, "2 of perfume 7 added",
     [](BeanManager& b) { EXPECT_EQ(b.GetPerfumeBean(7).num, 2); }},
    {"PerfumeOfZeroUnits", "Perfume", "0", "", "7", false, "Val 0 is no amount", nullptr},
    {"AllPerfumeAddsEach", "AllPerfume", "3", "", "", true, "3 of each of 49 perfumes",
     [](BeanManager& b) { EXPECT_EQ(b.GetPerfumeBean(48).num, 3); }},
};

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, DebugCommandTable, ::testing::ValuesIn(Commands),
                         [](const auto& info) { return info.param.name; });

TEST_F(DebugRows, AWindowOpenerOpensOverThePanelWhichComesBackWhenItCloses) {
    Run("Produce");
    EXPECT_EQ(Shown(), std::vector<std::string>{"ProducePanel"});
    // The cast throws if the window was opened with an argument of another type. The reference
    // points into the window's argument, so it is read before the back key closes the window.
    const auto& context = std::any_cast<const ProduceContext&>(windows().GetWindow("ProducePanel")->Argument());
    EXPECT_EQ(context.adorn.Group, 2800);
    EXPECT_FALSE(context.produced);
    BackKey();
    EXPECT_EQ(Shown(), std::vector<std::string>{"DebugPanel"});
}

TEST_F(DebugRows, TheCardGameDialogNeverGetsAHostessWhoIsNotInTheSalon) {
    Run("MailBox");
    EXPECT_EQ(Shown(), std::vector<std::string>{"MiniGameDialogPanel"});
    // The argument is an empty std::any, so the dialog is told of no hostess at all.
    EXPECT_FALSE(windows().GetWindow("MiniGameDialogPanel")->Argument().has_value());
}

TEST_F(DebugRows, CurrencyFliesIconsOnlyForWhatItAdds) {
    const int64_t flown = game_->stats().Get("iconsFlown");
    Run("Currency", "-50", "4", "");
    Seconds(2);
    // Only prestige grows here, so the 10 icons belong to that one gain and are not tied to its
    // amount of 4. The 50 silver taken away must add none.
    EXPECT_EQ(game_->stats().Get("iconsFlown") - flown, 10);
    EXPECT_EQ(beans().GetPlayerSilver(), 150);
}

TEST_F(DebugRows, AFieldKeepsItsLastEditAndAnEmptyOneCountsAsZero) {
    auto& row = Get<DebugItem>("DebugPanel/Rows/Currency");
    Enter("Currency", "ItemInputVal", " 25 ");
    Enter("Currency", "ItemInputGroup", "x");
    // The blanks around the number are ignored, while a text that is no number leaves 0 in the
    // parsed value.
    EXPECT_EQ(row.inputValI, 25);
    EXPECT_EQ(row.inputGroupI, 0);
    Enter("Currency", "ItemInputGroup", "");
    // No texts are passed, so the row runs on what is already in its fields: " 25 " in Val and the
    // emptied Group.
    EXPECT_NE(Run("Currency").find("silver +25, prestige +0, gold +0"), std::string::npos);
    Enter("Currency", "ItemInputVal", "");
    // Emptying the field does not reach inputStr, which still holds the last text with its blanks.
    EXPECT_EQ(row.inputStr, " 25 ");
}

// Stands in for the product picker: keeps the pick action it is opened with.
class PickerStandIn : public SlideInPanels {
public:
    void ShowMiniBig(std::function<void(const BagItemContext&)> action) override {
        ++opened;
        // Replaces the action of the previous opening, so pick is empty again after an opening
        // without one.
        pick = std::move(action);
    }
    int opened = 0;
    std::function<void(const BagItemContext&)> pick;
};

TEST_F(DebugRows, ThePickersPickIsLoggedAndUsedAndABusyLineOpensThePickerWithoutOne) {
    PickerStandIn picker;
    // The picker is declared first and therefore destroyed last, so it outlives the guard that was
    // given a reference to it.
    SlideInPanels::Scoped installed(picker);
    EXPECT_NE(Run("MiniBig").find("MiniBig: product picker slid in"), std::string::npos);
    // Has to stop the test on failure, since calling an empty std::function below would throw.
    ASSERT_TRUE(picker.pick);
    bool used = false;
    // The callback writes to a local by reference; used turns true only if the pick calls it with
    // true.
    BagItemContext item{DataManager::Instance().GetProduct(2, 3), [&used](bool take) { used = take; }, 1};
    platform::LogCapture log;
    picker.pick(item);
    EXPECT_TRUE(log.Contains(item.product.Name + ":2 -- 3")) << log.Text();
    EXPECT_TRUE(used);

    // A product time on group 2800, the line that Produce opens, makes it busy, so the same row
    // now goes to the picker instead of ProducePanel.
    beans().SetAdornProductTime(2800, platform::DateTime::FromParts(2026, 1, 1, 10, 0, 0));
    windows().HideAllWindow();
    Open("DebugPanel");
    Run("Produce");
    // One opening from MiniBig and one from Produce. The empty pick below proves that the second
    // came without an action, as it overwrote the first.
    EXPECT_EQ(picker.opened, 2);
    EXPECT_FALSE(picker.pick);
    EXPECT_EQ(Shown(), std::vector<std::string>{"DebugPanel"});
}

TEST_F(DebugRows, AValueOutsideTheCommandListIsAnError) {
    // The table above runs 22 different commands, and 22 must name none of them. If a command is
    // added with that value, this number has to move up.
    EXPECT_THROW(DebugCommands::Run(DEBUGENUM(22), {}, {}), std::out_of_range);
}

TEST_F(DebugRows, TheMoneyShortcutsStayOffOutsideDebugMode) {
    EXPECT_FALSE(Find("DebugPanel/DebugConsole").activeSelf());
}

// Without the debug flag nothing opens the panel: the HUD's button is off and a tap where it would
// be reaches the salon, not the panel.
TEST(DebugMode, WithoutItTheHudsButtonIsOffAndNothingOpensThePanel) {
    testsupport::SalonWorld world;
    world.Start();
    EXPECT_FALSE(world.engine().FindPath("Canvas/MenuPanel/Debug")->activeSelf());
    world.Run(1);
    // Goes through the history of shown windows rather than those open now, so a panel that opened
    // and closed again would be noticed too.
    for (const std::string& name : UIManagers::Instance()->ShownHistory()) EXPECT_NE(name, "DebugPanel");
}

TEST(DebugMode, InItTheButtonOpensThePanelWithItsMoneyShortcuts) {
    testsupport::SalonWorld world;
    // Reaches the flag by position, so the component that reads IsDebug must stay the first one of
    // the scene's first object.
    world.EditFile("Scenes/Start.json",
                   [](nlohmann::json& scene) { scene["objects"][0]["components"][0]["IsDebug"] = true; });
    world.Start();
    world.engine().FindPath("Canvas/MenuPanel/Debug")->GetComponent<platform::Button>()->Click();
    world.Run(0.3);
    ASSERT_EQ(UIManagers::Instance()->OpenWindowNames(), std::vector<std::string>{"DebugPanel"});
    platform::GameObject& console = *world.engine().FindPath("Canvas/DebugPanel/DebugConsole");
    EXPECT_TRUE(console.activeInHierarchy());
    // Silver is compared with a baseline read here, while the prestige check relies on a start at
    // 0.
    const int64_t silver = world.beans().GetPlayerSilver();
    console.FindChild("AddMoney")->GetComponent<platform::Button>()->Click();
    console.FindChild("Addprestige")->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(world.beans().GetPlayerSilver(), silver + 999999);
    EXPECT_EQ(world.beans().GetPlayerPrestige(), 999);
}

// Every letter drawn for a pocket comes: the row shows the one drawn, and a draw that finds none
// empties it.
TEST(DebugLetters, ADrawnLetterShowsInTheRowAndAFailedDrawLeavesItEmpty) {
    testsupport::SalonWorld world;
    world.EditTable("Letter", [](nlohmann::json& rows) {
        for (auto& row : rows) row["Odd1"] = 100;
    });
    world.Start();
    UIManagers::Instance()->ShowWindow("", "DebugPanel");
    world.Run(0.3);
    const std::string path = "Canvas/DebugPanel/Rows/RandomLetter";
    auto& row = world.Get<DebugItem>(path);
    const struct {
        std::string pocket;
        std::string shown;
    } cases[] = {{"1,1,1", "key_letter_5_name - 1,1,1 - -1"}, {"9,9,9", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pocket);
        EnterText(world.Get<platform::InputField>(path + "/ItemInputVal"), c.pocket);
        // A draw that finds no letter still counts as done, so only the row's text tells the two
        // cases apart.
        EXPECT_TRUE(row.OnClickBtn().done);
        EXPECT_EQ(world.Get<Multilingual>(path + "/MultilingualTxt").Key(), c.shown);
    }
}

// A window the scene lacks is named, and the command that would open it changes nothing first.
TEST(DebugMode, AnOpenerWhoseWindowIsMissingSaysSoAndChangesNothing) {
    testsupport::SalonWorld world;
    world.EditFile("Scenes/Main.json", [](nlohmann::json& scene) {
        for (auto& object : scene["objects"]) {
            if (object.value("name", "") != "Canvas") continue;
            auto& windows = object["children"];
            for (auto it = windows.begin(); it != windows.end(); ++it) {
                // The default "" lets children without a template pass through the comparison
                // instead of throwing.
                if (it->value("template", "") == "Prefabs/UI/Windows/ParyPanel") {
                    windows.erase(it);
                    // Erasing invalidates the iterator, so the loop must end here and not advance
                    // it.
                    break;
                }
            }
        }
    });
    world.Start();
    UIManagers::Instance()->ShowWindow("", "DebugPanel");
    world.Run(0.3);
    const DebugOutcome outcome = world.Get<DebugItem>("Canvas/DebugPanel/Rows/Pary").OnClickBtn();
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, "Pary refused: there is no window \"ParyPanel\" in the salon yet");
    // The same command leaves level 1 when its window exists, so 0 shows that the window is
    // checked before the pool is built.
    EXPECT_EQ(world.beans().GetAdornLv(BeanManager::PARYGROUP), 0);
    EXPECT_EQ(UIManagers::Instance()->OpenWindowNames(), std::vector<std::string>{"DebugPanel"});
}

}  // namespace
