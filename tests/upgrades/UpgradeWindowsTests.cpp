/*
 * Plays the salon's purchase and reward windows and compares the player's balances before and
 * after. The fixture funds the player, and a tap or a direct open brings up a window whose button
 * is then used. The parameterised suite presses one button twice, the second time while the window
 * is shrinking, and expects the balances of a single payment. Expected balances are worked out
 * from the wallet at that moment, so funding has to come first and the opening and the tap after.
 * One test stands apart: it runs its own game session up to the first guest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "support/PackagedGame.h"
#include "salon/Service.h"
#include "ui/SalonWindows.h"
#include "world/DummyService.h"

namespace Vexel {
namespace {

// The player's three balances, to see what a tap paid.
struct Wallet {
    int64_t silver, gold, prestige;
    // Copies the balances out, so a snapshot taken before a payment stays as it was while the
    // player's own numbers move on.
    static Wallet Now() {
        const BeanManager& beans = *BeanManager::Instance();
        return {beans.GetPlayerSilver(), beans.GetPlayerGold(), beans.GetPlayerPrestige()};
    }
};

class UpgradeWindows : public testsupport::SalonWindows {
protected:
    BeanManager& beans() { return *BeanManager::Instance(); }
    // Gives silver and prestige but no gold. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void Fund() {
        ASSERT_TRUE(beans().AddPlayerSilver(1'000'000));
        ASSERT_TRUE(beans().AddPlayerPrestige(1'000));
    }
    // Frames until the window has started to close (it stays on screen while it shrinks).
    void UntilHiding(const std::string& window) {
        // IsShow turns false when closing begins, while the object stays active until the shrink
        // is over. The limit of 60 frames turns a window that never closes into a failure instead
        // of an endless loop.
        for (int frame = 0; frame < 60 && windows().GetWindow(window)->IsShow; ++frame) game_->Step();
        ASSERT_FALSE(windows().GetWindow(window)->IsShow) << window << " never closed";
        // A window that is already inactive would make the second click in PaysExactlyOnce prove
        // nothing about the closing phase.
        ASSERT_TRUE(Find(window).activeSelf()) << window << " closed at once";
    }
};

TEST_F(UpgradeWindows, TappingAnUnbuiltChairOpensItsPurchaseAndBuyingBuildsTheSeatAtOnce) {
    Fund();
    Service& chair = *engine().FindPath("Barber/Chair400")->GetComponent<Service>();
    ASSERT_EQ(chair.GetServiceState(), ServiceState::Locked);
    chair.dummy->OnColliderRelease();
    Seconds(0.3);
    ASSERT_EQ(Shown(), std::vector<std::string>{"AdornInfoPanel"});
    // Taken once the window is up, so the difference below holds the purchase alone.
    const Wallet before = Wallet::Now();
    Tap("AdornInfoPanel/Button/Enable");
    Seconds(0.3);
    EXPECT_EQ(beans().GetAdornLv(400), 1);
    // The price stands in the row of the level being left: buying level 1 charges the cost in row
    // (400, 0).
    EXPECT_EQ(Wallet::Now().silver, before.silver - DataManager::Instance().GetAdorn(400, 0)->NormalUnlockCost);
    EXPECT_TRUE(Shown().empty());
    EXPECT_NE(chair.GetServiceState(), ServiceState::Locked);
}

// A group that has never visited sends its first guest in the salon's first frames; the window
// that introduces it must be registered by then.
TEST(FirstVisitWindow, OpensForTheFirstGuestOfTheSalonsFirstFrames) {
    // Declared before the session, so that messages logged while the game is built and started are
    // captured too.
    const platform::LogCapture log;
    GameSessionOptions options = testsupport::PackagedGame(3);
    options.presetKeys = {{"GUIDE", 18}, {"Language", 10}};
    GameSession game(std::move(options));
    game.Start();
    // Stops on the very frame that spawns the first guest, or gives up after 600; the extra Step
    // below then leaves the window one frame to open.
    for (int frame = 0; frame < 600 && game.stats().Get("guestsSpawned") == 0; ++frame) game.Step();
    ASSERT_EQ(game.stats().Get("guestsSpawned"), 1);
    game.Step();
    const UIManagers& windows = *UIManagers::Instance();
    EXPECT_EQ(windows.OpenWindowNames(), std::vector<std::string>{"CustomShowPanel"});
    // The pointer form of any_cast gives null on another type instead of throwing. The result
    // points at the stored pointer, hence the two checks: right type, then a row that is not null.
    const auto* row = std::any_cast<const Customer*>(&windows.GetWindow("CustomShowPanel")->Argument());
    ASSERT_TRUE(row && *row);
    EXPECT_EQ((*row)->Group, 100);
    EXPECT_FALSE(log.Contains("no window is registered")) << log.Text();
}

// One button under test. PrintTo makes gtest show the case's name in place of its raw bytes.
struct OnceCase {
    friend void PrintTo(const OnceCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* window;
    const char* button;
    // Prepares the player and opens the window with its argument; returns the wallet that one
    // payment leads to.
    std::function<Wallet(const std::function<void(std::any)>& open)> prepare;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class PaysExactlyOnce : public UpgradeWindows, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(PaysExactlyOnce, ASecondTapWhileTheWindowClosesPaysNothing) {
    Fund();
    const OnceCase& c = GetParam();
    // The opening is handed in as a callback so that each case can compute its expected wallet
    // before the window appears.
    const Wallet expected = c.prepare([&](std::any argument) { Open(c.window, std::move(argument)); });
    ASSERT_EQ(Shown().front(), c.window);
    const std::string path = std::string(c.window) + "/" + c.button;
    // Fetched before the tap and kept, because the second press goes straight to this button and
    // not through the screen.
    platform::Button& button = Get<platform::Button>(path);
    driver_->Tap(Find(path).TransformAs<platform::RectTransform>()->ScreenRect()->center());
    UntilHiding(c.window);
    button.Click();
    // Leaves time for a late second payment to show up in the balances.
    Seconds(0.5);
    const Wallet after = Wallet::Now();
    EXPECT_EQ(after.silver, expected.silver);
    EXPECT_EQ(after.gold, expected.gold);
    EXPECT_EQ(after.prestige, expected.prestige);
}

// Adds the changes to the current balances, costs as negatives: with 1,000 silver and 20 prestige,
// After(-300, 0, 5) gives 700 silver, the same gold and 25 prestige.
Wallet After(int64_t silver, int64_t gold, int64_t prestige) {
    const Wallet now = Wallet::Now();
    return {now.silver + silver, now.gold + gold, now.prestige + prestige};
}

// The first customer group of the table with a reward in that currency, marked as visited.
const Customer* VisitedWithReward(int32_t type, size_t skip) {
    // Rows whose reward was already collected are passed over. With skip 1 the first match is
    // passed and the second returned; with 0 the first match is returned. Only the returned group
    // is marked, and null means that too few rows matched.
    for (const Customer& row : DataManager::Instance().GetAllCustomer()) {
        if (row.type != type || row.reward < 1 || BeanManager::Instance()->GetCustomerGetedReward(row.Group)) continue;
        if (skip-- > 0) continue;
        BeanManager::Instance()->SetCustomerAttended(row.Group);
        return &row;
    }
    return nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PaysExactlyOnce,
    ::testing::Values(
        OnceCase{"DecorationBuy", "AdornInfoPanel", "Button/Enable",
                 [](const auto& open) {
                     const Adorn& row = *DataManager::Instance().GetAdorn(400, 0);
                     // Two rows are involved: the cost comes from level 0, the prestige gained
                     // from level 1, the level being bought.
                     const Wallet expected = After(-row.NormalUnlockCost, 0,
                                                   DataManager::Instance().GetAdorn(400, 1)->PrestigeAllVal);
                     // The argument travels in a std::any as const Adorn*, and an any_cast finds
                     // it only under exactly that type.
                     open(&row);
                     return expected;
                 }},
        OnceCase{"HairstyleResearch", "HairInfoPanel", "Button/Enable",
                 [](const auto& open) {
                     const Hair& row = *DataManager::Instance().GetHair(400, 0);
                     const Wallet expected = After(-row.UnlockCost, 0, 0);
                     open(&row);
                     return expected;
                 }},
        OnceCase{"FirstVisitCollect", "CustomShowPanel", "GetReward/Enable",
                 [](const auto& open) {
                     // Type 0 rewards are paid in silver; the catalogue case below uses type 1,
                     // which is paid in gold.
                     const Customer* row = VisitedWithReward(0, 0);
                     const Wallet expected = After(row->reward, 0, 0);
                     open(row);
                     return expected;
                 }},
        OnceCase{"CatalogueCollect", "CustomInfoPanel", "GetReward/Enable",
                 [](const auto& open) {
                     const Customer* row = VisitedWithReward(1, 0);
                     const Wallet expected = After(0, row->reward, 0);
                     open(row);
                     return expected;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vexel
