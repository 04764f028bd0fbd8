/*
 * Runs the two area unlock windows in a whole salon world and checks who may pay, what is paid and
 * which lock opens. Start writes the player's balances into the saved keys, edits the back yard's
 * row and starts the world; Open then shows a window with or without a lock, and a click on
 * Confirm does the rest. The results are read from the window's parts, the beans, the store and
 * the locks in the scene.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <ostream>
#include <string>

#include "core/BeanManager.h"
#include "platform/GameObject.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/SalonWorld.h"
#include "ui/UIManagers.h"
#include "upgrades/UpgradeTexts.h"
#include "world/BackYardLock.h"
#include "world/XiangShuiLock.h"

using namespace Vexel;

namespace {

// The back yard's row asks 200 prestige and 20 000 silver unless a case changes it.
struct UnlockCase {
    const char* name;
    // The balances the player starts with. The expected balances after the click are worked out
    // from them.
    int64_t prestige, silver, gold;
    // 0 asks the price in silver and 1 in gold; the cases expect 2 to be refused however rich the
    // player is.
    int costType;
    // "0" compares the row's claim with the player's prestige. The cases use "1" as a kind that no
    // balance meets.
    std::string claimType;
    bool usable;
    const char* icon;  // the currency the button shows
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure;
// without it the struct would appear as raw bytes.
void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }

class AreaUnlockWindowTest : public ::testing::Test {
protected:
    // Has to come first in every test, since the other helpers use the world it builds. The three
    // balances overwrite entries of the same name in keys, which is there for further saved flags.
    void Start(int64_t prestige, int64_t silver, int64_t gold = 0, int costType = 0, const std::string& claimType = "0",
               nlohmann::json keys = nlohmann::json::object()) {
        keys["PlayerPrestige"] = std::to_string(prestige);
        keys["PlayerSilver"] = std::to_string(silver);
        keys["PlayerGold"] = std::to_string(gold);
        world_ = std::make_unique<testsupport::SalonWorld>(std::move(keys));
        // The edit has to come before the world starts, so that the locks and windows see the
        // changed row from the beginning. Only the first row is touched; the perfume centre keeps
        // its own terms.
        world_->EditTable("UnlockFunc", [&](nlohmann::json& rows) {
            rows[0]["UnlockCostType"] = costType;
            rows[0]["UnlockClaimType"] = claimType;
        });
        world_->Start();
        world_->StopSpawning();
    }
    // Opens a window as a tap on its lock would, or without a lock as the debug panel does.
    void Open(const std::string& window, AreaLock* lock) {
        // The handle is made for the base type AreaLock because std::any gives back only the exact
        // type that was stored; a handle to BackYardLock would not be recognised. With no lock the
        // argument is an empty any.
        UIManagers::Instance()->ShowWindow("", window, lock ? std::any(platform::Handle<AreaLock>(lock)) : std::any());
        world_->Run(0.5);
    }
    // The path has to exist, as the result is dereferenced unchecked. Objects that are switched
    // off are found too, which lets the tests read the disabled look and click the button of a
    // closed window.
    platform::GameObject& Part(const std::string& path) { return *world_->engine().FindPath("Canvas/" + path); }
    platform::Button& Confirm(const std::string& window) {
        return *Part(window + "/Confirm").GetComponent<platform::Button>();
    }
    BackYardLock& backYard() { return world_->Get<BackYardLock>("v2_backyard/backyardLock"); }
    XiangShuiLock& perfumeCentre() { return world_->Get<XiangShuiLock>("v3_infrastructure/xiangshuizhongxinLock"); }
    std::vector<std::string> OpenWindows() { return UIManagers::Instance()->OpenWindowNames(); }

    // Empty until Start is called.
    std::unique_ptr<testsupport::SalonWorld> world_;
};

class UnlockCheckTest : public AreaUnlockWindowTest, public ::testing::WithParamInterface<UnlockCase> {};

// Each case is checked twice: by how the button looks, then by what a click does. The click is
// sent even to an unusable button, which must leave the flag and all the balances alone.
TEST_P(UnlockCheckTest, TheButtonIsUsableOnlyWithThePrestigeAndThePriceInTheRowsCurrency) {
    const UnlockCase& c = GetParam();
    Start(c.prestige, c.silver, c.gold, c.costType, c.claimType);
    Open("NewFuncPanel", &backYard());
    EXPECT_EQ(Confirm("NewFuncPanel").interactable, c.usable);
    EXPECT_EQ(Part("NewFuncPanel/Confirm/Image").activeSelf(), !c.usable) << "the disabled look";
    EXPECT_EQ(Part("NewFuncPanel/UnlockNeed").activeSelf(), !c.usable) << "the requirement hint";
    EXPECT_EQ(Part("NewFuncPanel/UnlockNeed/NeedOther").GetComponent<platform::Text>()->text, "200");
    // The row's price of 20 000 in the short form the button uses, with three decimals and a K.
    EXPECT_EQ(Part("NewFuncPanel/Confirm/AdTxt").GetComponent<platform::Text>()->text, "20.000K");
    EXPECT_EQ(Part("NewFuncPanel/Confirm/AdTxt/Image").GetComponent<platform::Image>()->sprite,
              UpgradeTexts::CurrencySprite(c.icon));

    // A tap on the button pays only when it is usable.
    Confirm("NewFuncPanel").Click();
    world_->Run(0.5);
    BeanManager& beans = world_->beans();
    EXPECT_EQ(beans.GetUnlockTherapeuticCentre(), c.usable);
    // Only the row's own currency may fall. In the gold case 20 000 gold becomes 0 while the
    // silver stays as it was, and a refused case changes neither.
    EXPECT_EQ(beans.GetPlayerSilver(), c.usable && c.costType == 0 ? c.silver - 20000 : c.silver);
    EXPECT_EQ(beans.GetPlayerGold(), c.usable && c.costType == 1 ? c.gold - 20000 : c.gold);
    EXPECT_EQ(beans.GetPlayerPrestige(), c.prestige) << "prestige is a claim, not a price";
}

// The edges are tested from both sides: 200 prestige with 20 000 silver passes, while 199 prestige
// or 19 999 silver fails with plenty of the other. The gold case that fails has 90 000 silver, so
// a check of the wrong currency would let it through.
INSTANTIATE_TEST_SUITE_P(
    Standings, UnlockCheckTest,
    ::testing::Values(UnlockCase{"PrestigeExactlyAtTheClaimMeetsIt", 200, 20000, 0, 0, "0", true, "Silver"},
                      UnlockCase{"OnePrestigeShort", 199, 50000, 0, 0, "0", false, "Silver"},
                      UnlockCase{"OneSilverShort", 500, 19999, 0, 0, "0", false, "Silver"},
                      UnlockCase{"AGoldPriceIsCheckedAndPaidInGold", 500, 0, 20000, 1, "0", true, "Gold"},
                      UnlockCase{"AGoldPriceIsNotCoveredBySilver", 500, 90000, 19999, 1, "0", false, "Gold"},
                      UnlockCase{"AClaimOfAnotherKindIsNeverMet", 5000, 90000, 90000, 0, "1", false, "Silver"},
                      // A currency the window cannot take is refused, so the icon, the check and
                      // the payment never disagree about what is paid.
                      UnlockCase{"APrestigePriceIsRefused", 90000, 90000, 90000, 2, "0", false, "Silver"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaUnlockWindowTest, ConfirmingPaysSavesTheFlagOpensTheLockAndClosesTheWindow) {
    Start(250, 25000);
    Open("NewFuncPanel", &backYard());
    Confirm("NewFuncPanel").Click();
    world_->Run(0.5);
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_FALSE(backYard().isLocked);
    EXPECT_FALSE(backYard().sp->enabled());
    EXPECT_EQ(world_->beans().GetPlayerSilver(), 5000);
    // The flag is already in the store as the text "True", the same form a test can put into the
    // saved keys to begin with an open area.
    EXPECT_EQ(world_->beans().Store().GetString("TherapeuticCentre"), "True");
    EXPECT_TRUE(perfumeCentre().isLocked);
    // A second tap (the window is gone, the button with it) pays nothing more.
    Confirm("NewFuncPanel").Click();
    // 25 000 less one price of 20 000; a second charge would show here.
    EXPECT_EQ(world_->beans().GetPlayerSilver(), 5000);
}

// The purchase must not depend on the lock: the flag is set and the window closes. The lock in the
// running scene stays shut, because only the window's argument could have told it.
TEST_F(AreaUnlockWindowTest, WithoutALockTheWindowStillUnlocksAndTheSceneOpensAtItsNextStart) {
    Start(250, 25000);
    Open("NewFuncPanel", nullptr);
    Confirm("NewFuncPanel").Click();
    world_->Run(0.5);
    EXPECT_TRUE(world_->beans().GetUnlockTherapeuticCentre());
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_TRUE(backYard().isLocked) << "nothing told the lock";
}

TEST_F(AreaUnlockWindowTest, ThePerfumeCentreWindowSellsItsOwnAreaAndOpensOnlyItsOwnLock) {
    // The saved key starts this world with the back yard already unlocked, so the perfume centre
    // is the area left to buy.
    Start(1000, 200000, 0, 0, "0", {{"TherapeuticCentre", "True"}});
    Open("NewFuncPanel_2", &perfumeCentre());
    EXPECT_EQ(Part("NewFuncPanel_2/UnlockNeed/NeedOther").GetComponent<platform::Text>()->text, "1000");
    Confirm("NewFuncPanel_2").Click();
    world_->Run(0.5);
    EXPECT_TRUE(world_->beans().GetUnlockPerfumeResearchCentre());
    // The perfume centre's price is 150 000 silver, taken from 200 000.
    EXPECT_EQ(world_->beans().GetPlayerSilver(), 50000);
    EXPECT_FALSE(perfumeCentre().isLocked);
    EXPECT_FALSE(perfumeCentre().fence->enabled());
}

// The window decides which area is sold, not the lock passed to it. The perfume centre is bought
// even though the back yard is still shut, and the foreign lock must not open for it.
TEST_F(AreaUnlockWindowTest, AWindowCalledWithTheOtherAreasLockLeavesThatLockAlone) {
    Start(1000, 200000);
    Open("NewFuncPanel_2", &backYard());
    Confirm("NewFuncPanel_2").Click();
    world_->Run(0.5);
    EXPECT_TRUE(world_->beans().GetUnlockPerfumeResearchCentre());
    EXPECT_FALSE(world_->beans().GetUnlockTherapeuticCentre());
    EXPECT_TRUE(backYard().isLocked) << "the perfume centre's window opens no back yard";
}

}  // namespace
