#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <ostream>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "../ui/SalonWindows.h"

using namespace Vexel;

namespace {

// The groups whose rows the tests buy, at level 0; every other group of the three lists is at
// its last level, where no badge shows.
constexpr int32_t BoughtDecoration = 400, BoughtHairstyle = 400, BoughtEmployee = 100;

// The salon past the tutorial with plenty of prestige, so only money decides what can be bought.
class ListBadges : public testsupport::SalonWindows {
protected:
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
    void SetMoney(int64_t silver) {
        beans().Currency.SetPlayerSilver(silver);
        beans().Currency.SetPlayerGold(0);
        Seconds(0.1);
    }
    bool IconLit(const std::string& icon) { return Find("MenuPanel/BottomMenu/" + icon + "/RedDotNode/IconMain").activeSelf(); }
    size_t Registered(RedDotSystem::RedDot kind) {
        const auto nodes = RedDotSystem::Instance()->GetRedDots();
        return size_t(std::count_if(nodes.begin(), nodes.end(), [kind](const auto& node) { return node && node->RedDotType == kind; }));
    }
};

struct ListCase {
    const char* name;
    const char* icon;
    RedDotSystem::RedDot kind;
    const char* window;  // where the row is bought
    std::function<int64_t()> price;     // of the group's next step
    std::function<std::any()> argument;  // of the purchase window
    std::function<int32_t()> level;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ListBadge : public ListBadges, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListBadge, ARowThatBecomesAffordableLightsItsHudIconAndBuyingItClearsIt) {
    const ListCase& c = GetParam();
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
        windows().HideAllWindow();
        Seconds(0.5);
        EXPECT_EQ(Registered(list.kind), list.rows) << list.window;
    }
    const size_t all = RedDotSystem::Instance()->GetRedDots().size();
    engine().Destroy(Find("AdornPanel"));
    Seconds(0.1);  // the HUD icon walks the registry every frame
    EXPECT_EQ(Registered(RedDotSystem::RedDot::Adorn), 0u);
    EXPECT_EQ(RedDotSystem::Instance()->GetRedDots().size(), all - lists[0].rows);
    SetMoney(1'000'000);
    EXPECT_FALSE(IconLit("AdornIcon"));
    EXPECT_TRUE(IconLit("HairIcon"));
}

}  // namespace
