/*
 * Checks the badges that tell the player something can be bought, on the list rows and on the HUD
 * icons. The fixture finishes every group but one in each list, so the silver set by a test
 * decides what lights up. The first tests go through the windows: an affordable row lights its
 * icon, buying it clears it, and a destroyed list takes its badges along. The later ones change
 * the beans or the rows directly, run a single frame and compare the result with a fresh pass of
 * RedDotSystem's rules over the same registry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "upgrades/PurchaseTerms.h"
#include "../ui/SalonWindows.h"

using namespace Vexel;

namespace {

// The groups whose rows the tests buy, at level 0; every other group of the three lists is at
// its last level, where no badge shows.
constexpr int32_t BoughtDecoration = 400, BoughtHairstyle = 400, BoughtEmployee = 100;

// The salon past the tutorial with plenty of prestige, so only money decides what can be bought.
class ListBadges : public testsupport::SalonWindows {
protected:
    // Levels count from 0, so a group's last level is its number of rows less one. Any other group
    // left below that could light an icon as soon as the tests hand out silver.
    ListBadges() {
        const DataManager& data = DataManager::Instance();
        for (auto& [key, bean] : beans().AdornBeans)
            if (bean.AdornGroup != BoughtDecoration) bean.SetAdornLevel(int32_t(data.GetAdorns(bean.AdornGroup)->size()) - 1);
        for (auto& [key, bean] : beans().HairBeans)
            if (bean.HairGroup != BoughtHairstyle) bean.SetHairLevel(int32_t(data.GetHairs(bean.HairGroup)->size()) - 1);
        for (auto& [key, bean] : beans().employeeBeans)
            if (bean.EmployeeGroup != BoughtEmployee)
                bean.SetEmployeeLevel(int32_t(data.GetEmployees(bean.EmployeeGroup)->size()) - 1);
        beans().Currency.SetPlayerPrestige(1'000'000);
        SetMoney(0);
    }

    BeanManager& beans() { return *BeanManager::Instance(); }
    // Gold is emptied as well, so only the given silver can pay. The short run afterwards gives
    // the HUD icons time to look at the new balance.
    void SetMoney(int64_t silver) {
        beans().Currency.SetPlayerSilver(silver);
        beans().Currency.SetPlayerGold(0);
        Seconds(0.1);
    }
    bool IconLit(const std::string& icon) { return Find("MenuPanel/BottomMenu/" + icon + "/RedDotNode/IconMain").activeSelf(); }
    // Counts living badges only; whether dead ones have really left the registry is checked
    // separately by its size.
    size_t Registered(RedDotSystem::RedDot kind) {
        const auto nodes = RedDotSystem::Instance()->GetRedDots();
        return size_t(std::count_if(nodes.begin(), nodes.end(), [kind](const RedDotNode* node) { return node->IsAlive() && node->GetRedDotType() == kind; }));
    }
};

struct ListCase {
    const char* name;
    const char* icon;
    RedDotSystem::RedDot kind;
    const char* window;  // where the row is bought
    // These are functions, not values, because GoogleTest builds the list of cases before any
    // fixture has started the game and its tables can be read.
    std::function<int64_t()> price;     // of the group's next step
    std::function<std::any()> argument;  // of the purchase window
    std::function<int32_t()> level;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ListBadge : public ListBadges, public ::testing::WithParamInterface<ListCase> {};

// Walks one group through short by one, affordable and bought. The balance equals the price
// exactly, so the purchase leaves 0 silver and the next level cannot light the icon again.
TEST_P(ListBadge, ARowThatBecomesAffordableLightsItsHudIconAndBuyingItClearsIt) {
    const ListCase& c = GetParam();
    // The test stops here if the icon is already lit, since nothing after it would show what the
    // money changed.
    ASSERT_FALSE(IconLit(c.icon)) << "something is already affordable with no money";
    SetMoney(c.price() - 1);
    EXPECT_FALSE(IconLit(c.icon)) << "one silver short";
    SetMoney(c.price());
    EXPECT_TRUE(IconLit(c.icon));

    Open(c.window, c.argument());
    Tap(std::string(c.window) + "/Button/Enable");
    ASSERT_EQ(c.level(), 1) << "the purchase did not go through";
    EXPECT_EQ(beans().GetPlayerSilver(), 0);
    Seconds(0.1);
    EXPECT_FALSE(IconLit(c.icon));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListBadge,
    ::testing::Values(
        ListCase{"Decorations", "AdornIcon", RedDotSystem::RedDot::Adorn, "AdornInfoPanel",
                 [] { return DataManager::Instance().GetAdorn(BoughtDecoration, 0)->NormalUnlockCost; },
                 [] { return std::any(DataManager::Instance().GetAdorn(BoughtDecoration, 0)); },
                 [] { return BeanManager::Instance()->GetAdornLv(BoughtDecoration); }},
        ListCase{"Hairstyles", "HairIcon", RedDotSystem::RedDot::Hair, "HairInfoPanel",
                 [] { return int64_t(DataManager::Instance().GetHair(BoughtHairstyle, 0)->UnlockCost); },
                 [] { return std::any(DataManager::Instance().GetHair(BoughtHairstyle, 0)); },
                 [] { return BeanManager::Instance()->GetHairLv(BoughtHairstyle); }},
        ListCase{"Staff", "EmployeeIcon", RedDotSystem::RedDot::Employee, "EmployeeInfoPanel",
                 [] { return DataManager::Instance().GetEmployee(BoughtEmployee, 0)->UpdateCost; },
                 [] { return std::any(DataManager::Instance().GetEmployee(BoughtEmployee, 0)); },
                 [] { return BeanManager::Instance()->GetEmployeeLv(BoughtEmployee); }}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(ListBadges, EachListRegistersOneBadgePerRowAndADestroyedListLeavesNone) {
    const struct {
        const char* window;
        RedDotSystem::RedDot kind;
        size_t rows;
    } lists[] = {
        {"AdornPanel", RedDotSystem::RedDot::Adorn, DataManager::Instance().GetAllAdorns().size()},
        {"HairPanel", RedDotSystem::RedDot::Hair, DataManager::Instance().GetAllHairs().size()},
        {"EmployeePanel", RedDotSystem::RedDot::Employee, DataManager::Instance().GetAllEmployees().size()},
    };
    for (const auto& list : lists) {
        // Showing a list refreshes its rows; it must not register them again.
        Open(list.window);
        // Hiding keeps the list and its rows, so the badges must still be registered afterwards,
        // one for each row.
        windows().HideAllWindow();
        Seconds(0.5);
        EXPECT_EQ(Registered(list.kind), list.rows) << list.window;
    }
    // Taken while all three lists exist, for comparison after one is destroyed.
    const size_t all = RedDotSystem::Instance()->GetRedDots().size();
    engine().Destroy(Find("AdornPanel"));
    Seconds(0.1);  // the HUD icon walks the registry every frame
    EXPECT_EQ(Registered(RedDotSystem::RedDot::Adorn), 0u);
    // The registry has to shrink by exactly the destroyed list's rows. Dead entries left behind
    // would pass the check above but not this one.
    EXPECT_EQ(RedDotSystem::Instance()->GetRedDots().size(), all - lists[0].rows);
    SetMoney(1'000'000);
    // The decoration is affordable now, but the icon takes its light from the rows and none is
    // left. The hair icon shows that the other lists still work.
    EXPECT_FALSE(IconLit("AdornIcon"));
    EXPECT_TRUE(IconLit("HairIcon"));
}

// What the HUD's icons left on the rows of a kind: each row's group, whether it is on, its dot
// and its four markers.
class HudIcons : public ListBadges {
protected:
    // Shows each list once and hides them all, so the tests begin with refreshed rows and no open
    // window.
    HudIcons() {
        for (const char* list : {"AdornPanel", "HairPanel", "EmployeePanel"}) Open(list);
        windows().HideAllWindow();
        Seconds(0.5);
    }

    // Ties a HUD icon to the kind of row it watches and to the RedDotSystem method that decides
    // whether such a row is lit.
    struct Icon {
        const char* name;
        RedDotSystem::RedDot kind;
        void (RedDotSystem::*rule)(RedDotNode&, int32_t) const;
    };
    static constexpr std::array<Icon, 3> icons{{
        {"AdornIcon", RedDotSystem::RedDot::Adorn, &RedDotSystem::ShowAdron},
        {"HairIcon", RedDotSystem::RedDot::Hair, &RedDotSystem::ShowHair},
        {"EmployeeIcon", RedDotSystem::RedDot::Employee, &RedDotSystem::ShowEmployee},
    }};

    // Writes the state of a kind's rows as text, so two moments can be compared in one step and a
    // failure shows the row that differs. Group 400 switched on, with its dot shown and only
    // IconMain lit, reads "400+*1000".
    static std::string Rows(RedDotSystem::RedDot kind) {
        std::string rows;
        for (const RedDotNode* node : RedDotSystem::Instance()->GetRedDots()) {
            if (!node->IsAlive() || node->GetRedDotType() != kind) continue;
            rows += std::to_string(node->Group) + (node->gameObject().activeSelf() ? "+" : "-") + (node->isShow ? "*" : ".");
            // Each badge needs all four markers, as a missing child would be dereferenced here.
            for (const char* marker : {"IconMain", "IconSub", "Update", "NoUpdate"})
                rows += node->gameObject().FindChild(marker)->activeSelf() ? '1' : '0';
            rows += ' ';
        }
        return rows;
    }

    // Runs each icon's rules over its rows as a pass that never skips would, and expects it to
    // find the rows and the icon exactly as this frame left them.
    void ExpectAsTheRulesLeaveThem(const std::string& when) {
        for (const Icon& icon : icons) {
            // The state is recorded before the rules run, because they write to the very rows
            // being compared. If the frame had skipped a row it should have refreshed, the rules
            // change it now and the two texts differ.
            const std::string left = Rows(icon.kind);
            const bool lit = IconLit(icon.name);
            bool shown = false;
            for (RedDotNode* node : RedDotSystem::Instance()->GetRedDots()) {
                if (!node->IsAlive() || node->GetRedDotType() != icon.kind) continue;
                (RedDotSystem::Instance()->*icon.rule)(*node, node->Group);
                // The assignment is meant: the pass keeps the row's answer and stops at the first
                // lit one. Rows behind it are left untouched, so going on would change rows that
                // the icon's own pass never reached.
                if ((shown = node->isShow)) break;
            }
            EXPECT_EQ(Rows(icon.kind), left) << when << ": the rows of " << icon.name;
            EXPECT_EQ(shown, lit) << when << ": " << icon.name;
        }
    }

    // Returns a reference, so a group without a living badge has to end the test with an
    // exception.
    RedDotNode& Row(RedDotSystem::RedDot kind, int32_t group) {
        for (RedDotNode* node : RedDotSystem::Instance()->GetRedDots())
            if (node->IsAlive() && node->GetRedDotType() == kind && node->Group == group) return *node;
        throw std::runtime_error("no row badge of group " + std::to_string(group));
    }
    // A row badge of a decoration as the lists build them, registered.
    void RegisterRow(int32_t group) {
        // The markers, the kind and the group are all in place before the badge is registered, so
        // the first pass that meets it finds it complete.
        platform::GameObject& badge = engine().CreateObject("RedDotNode");
        for (const char* marker : {"IconMain", "IconSub", "Update", "NoUpdate"}) engine().CreateObject(marker, &badge);
        auto& node = badge.AddComponent<RedDotNode>();
        node.SetRedDotType(RedDotSystem::RedDot::Adorn);
        node.Group = group;
        RedDotSystem::Instance()->AddRedDot(node);
    }
};

// The steps build on one another: each changes one thing in the state the last one left and has a
// single frame to show it. They cover the different sources of a change, such as the balance, a
// row's own object or group, the levels, the registry, an area flag and the clock.
TEST_F(HudIcons, EveryChangeShowsOnTheRowsAndIconsInTheFrameItHappens) {
    using RedDot = RedDotSystem::RedDot;
    const int64_t decoration = DataManager::Instance().GetAdorn(BoughtDecoration, 0)->NormalUnlockCost;
    const int64_t nextDecoration = DataManager::Instance().GetAdorn(BoughtDecoration, 1)->NormalUnlockCost;
    const int64_t staff = DataManager::Instance().GetEmployee(BoughtEmployee, 0)->UpdateCost;
    // The constructor put this group at its last level. The assertion below makes sure it is not
    // the one group left to buy.
    const int32_t finished = DataManager::Instance().GetAllAdorns().begin()->rows.front().Group;  // at its last level
    constexpr int32_t Therapy = 2500;
    const int64_t therapy = DataManager::Instance().GetAdorn(Therapy, 0)->NormalUnlockCost;
    ASSERT_NE(finished, BoughtDecoration);
    // Valid only until the step that destroys the row; the steps after it use a newly registered
    // badge instead.
    RedDotNode* row = &Row(RedDot::Adorn, BoughtDecoration);
    const struct {
        const char* what;
        std::function<void()> change;
        const char* icon;
        bool lit;
    } steps[] = {
        {"silver one short of the decoration", [&] { beans().Currency.SetPlayerSilver(decoration - 1); }, "AdornIcon", false},
        {"silver reaching it", [&] { beans().Currency.SetPlayerSilver(decoration); }, "AdornIcon", true},
        {"its row switched off by something else", [&] { row->gameObject().SetActive(false); },
         "AdornIcon", true},
        {"its row now showing a finished group", [&] { row->Group = finished; }, "AdornIcon", false},
        {"its row showing it again", [&] { row->Group = BoughtDecoration; }, "AdornIcon", true},
        {"the decoration bought",
         [&] {
             // The silver was set to exactly this cost, so the payment leaves nothing for the next
             // level and the icon goes dark.
             beans().PayAnd(0, decoration, [&] {
                 beans().SetAdornLv(BoughtDecoration, 1);
                 return true;
             });
         },
         "AdornIcon", false},
        {"silver for its next level", [&] { beans().Currency.SetPlayerSilver(nextDecoration); }, "AdornIcon", true},
        {"its row destroyed", [&] { engine().Destroy(row->gameObject()); }, "AdornIcon", false},
        {"a new row for it registered", [&] { RegisterRow(BoughtDecoration); }, "AdornIcon", true},
        {"it finished, a therapy decoration not built before its area opens",
         [&] {
             // With this group finished and the therapy decoration affordable at level 0, the
             // closed area is the only thing keeping the icon dark. The next step opens it and
             // changes nothing else.
             beans().SetAdornLv(BoughtDecoration, int32_t(DataManager::Instance().GetAdorns(BoughtDecoration)->size()) - 1);
             beans().SetAdornLv(Therapy, 0);
             beans().SetUnlockTherapeuticCentre(false);
             beans().Currency.SetPlayerSilver(therapy);
         },
         "AdornIcon", false},
        {"the therapy area opening", [&] { beans().SetUnlockTherapeuticCentre(true); }, "AdornIcon", true},
        {"silver for the staff", [&] { beans().Currency.SetPlayerSilver(staff); }, "EmployeeIcon", true},
        {"their cool-down starting",
         [&] { beans().SetEmployeeUnlockCD(BoughtEmployee, engine().clock().Now().AddSeconds(0.5)); }, "EmployeeIcon",
         false},
    };
    for (const auto& step : steps) {
        step.change();
        // One frame only: a badge that caught up a frame later would fail here.
        game_->Step();
        EXPECT_EQ(IconLit(step.icon), step.lit) << step.what;
        ExpectAsTheRulesLeaveThem(step.what);
    }

    // The cool-down runs out in the frame whose clock passes its end.
    const platform::DateTime end = beans().GetEmployeeUnlockCD(BoughtEmployee);
    // The cool-down lasts 0.5 s from the step that set it. Nothing in the beans changes when it
    // runs out, so a pass that waits for changes also has to watch the clock, and each frame is
    // checked for that.
    for (int frame = 0; frame < 60; ++frame) {
        game_->Step();
        const std::string when = "frame " + std::to_string(frame) + " of the cool-down";
        // The end itself already counts as over: the icon must be lit in the first frame whose
        // time reaches it.
        EXPECT_EQ(IconLit("EmployeeIcon"), engine().clock().Now() >= end) << when;
        ExpectAsTheRulesLeaveThem(when);
    }
    // Makes sure the 60 frames did get past the end; otherwise the loop would only have seen a
    // dark icon.
    EXPECT_TRUE(IconLit("EmployeeIcon"));
}

// A hairstyle's claims are read from records outside the hairstyles' own: a claim met shows on
// the rows and the icon in the frame it happens.
TEST_F(HudIcons, AHairstylesClaimMetShowsInTheFrameItHappens) {
    const DataManager& data = DataManager::Instance();
    // The two hairstyles are picked by what their first row claims, not by a fixed group, so the
    // test follows the table. The assertion below fails if either kind is gone from it.
    const Hair *byLetter = nullptr, *byDecoration = nullptr;
    for (const auto& group : data.GetAllHairs()) {
        const Hair& first = group.rows.front();
        if (!byLetter && first.LetterClaim > 0) byLetter = &first;
        if (!byDecoration && PurchaseTerms::Of(first).Find(Claim::Kind::Adorn)) byDecoration = &first;
    }
    ASSERT_TRUE(byLetter && byDecoration);
    ASSERT_FALSE(beans().GetHadLetter(byLetter->LetterClaim));
    // Here value is the decoration's group and level is the level it must have reached.
    const Claim decoration = *PurchaseTerms::Of(*byDecoration).Find(Claim::Kind::Adorn);
    const auto last = [&](int32_t group) { return int32_t(data.GetHairs(group)->size()) - 1; };
    // Finishes the one hairstyle the constructor left open, so the icon can light only for the
    // hairstyle a step puts back to level 0.
    beans().SetHairLv(BoughtHairstyle, last(BoughtHairstyle));
    const struct {
        const char* what;
        std::function<void()> change;
        bool lit;
    } steps[] = {
        {"a hairstyle whose letter has not come",
         [&] {
             // Level and silver are right, so only the missing letter holds the badge back.
             beans().SetHairLv(byLetter->Group, 0);
             beans().Currency.SetPlayerSilver(byLetter->UnlockCost);
         },
         false},
        {"its letter arriving", [&] { beans().SetHadLetter(byLetter->LetterClaim); }, true},
        {"it at its last level", [&] { beans().SetHairLv(byLetter->Group, last(byLetter->Group)); }, false},
        {"a hairstyle whose decoration is a level short",
         [&] {
             beans().SetHairLv(byDecoration->Group, 0);
             // Exactly one level below the claim, so the next step meets it by raising the
             // decoration once, without touching any hairstyle record.
             beans().SetAdornLv(int32_t(decoration.value), decoration.level - 1);
             beans().Currency.SetPlayerSilver(byDecoration->UnlockCost);
         },
         false},
        {"the decoration reaching the level", [&] { beans().SetAdornLv(int32_t(decoration.value), decoration.level); },
         true},
    };
    for (const auto& step : steps) {
        step.change();
        game_->Step();
        EXPECT_EQ(IconLit("HairIcon"), step.lit) << step.what;
        ExpectAsTheRulesLeaveThem(step.what);
    }
}

}  // namespace
