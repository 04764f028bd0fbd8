/*
 * Starts whole game sessions on one save folder to check how a save survives a restart and when
 * changes reach the store and the listeners. A test typically plays, quits, and starts again in
 * the same folder; the tutorial step left in the save then decides whether the game continues or
 * begins anew. The later tests stay in one session and subscribe to GameManager's events,
 * comparing what was announced with what the store held. The singletons are read after Start(),
 * since they belong to the running session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "game/GameSession.h"
#include "goals/AchieveManager.h"
#include "support/PlayerStateWorld.h"
#include "ui/GuideManager.h"
#include "support/PackagedGame.h"

namespace Vexel {
namespace {

namespace fs = std::filesystem;
using testsupport::PlayerStateWorld;

class PlayerStateStartup : public ::testing::Test {
protected:
    // Builds a new session on the same folder and the same start time each time, so what differs
    // between two starts of a test is the save left behind.
    std::unique_ptr<GameSession> Start() {
        GameSessionOptions options = testsupport::PackagedGame(2);
        options.saveDir = folder_.path();
        options.clockStart = PlayerStateWorld::DefaultStart();
        auto game = std::make_unique<GameSession>(std::move(options));
        game->Start();
        return game;
    }
    // A game played past the given tutorial step, with silver and achievement progress.
    void PlayUntil(int32_t step) {
        auto game = Start();
        BeanManager& beans = *BeanManager::Instance();
        beans.AddPlayerSilver(800);
        GuideManager::Instance()->SetGuideStep(step);
        game->Quit();
    }

    // Shared by the sessions of one test; gtest builds a new fixture for each test, so no save
    // carries over to another.
    testsupport::TempDir folder_;
};

TEST_F(PlayerStateStartup, AFreshInstallStartsANewGameWithTheTutorial) {
    auto game = Start();
    EXPECT_EQ(BeanManager::Instance()->GetPlayerSilver(), 200);
    EXPECT_TRUE(GuideManager::Instance()->RunGuide());
    EXPECT_EQ(GuideManager::Instance()->GuideStep(), 0);
}

TEST_F(PlayerStateStartup, AnUnfinishedTutorialWipesTheGameAchievementsIncluded) {
    // One step short of 18, the step at which the next test finds the game kept.
    PlayUntil(17);
    auto game = Start();
    EXPECT_EQ(BeanManager::Instance()->GetPlayerSilver(), 200);
    EXPECT_TRUE(GuideManager::Instance()->RunGuide());
    EXPECT_EQ(AchieveManager::Instance()->GetAchieveBeans().Find("100")->value, 0);
    EXPECT_EQ(game->engine().preferences()->GetString("PlayerSilver"), "200");
}

TEST_F(PlayerStateStartup, AFinishedTutorialKeepsTheGame) {
    PlayUntil(18);
    auto game = Start();
    EXPECT_EQ(BeanManager::Instance()->GetPlayerSilver(), 1000);
    EXPECT_FALSE(GuideManager::Instance()->RunGuide());
    EXPECT_EQ(GuideManager::Instance()->GuideStep(), 18);
    // Achievement progress counts the 800 silver earned, not the 200 the game began with.
    EXPECT_EQ(AchieveManager::Instance()->GetAchieveBeans().Find("100")->value, 800);
}

// Raises decoration levels above a new game's, one level per group, `levels` in all.
void BuyDecorationLevels(BeanManager& beans, int levels) {
    for (auto& [key, bean] : beans.AdornBeans) {
        if (levels == 0) return;
        // Levels index a group's rows, so with n rows the highest level is n - 1. A group already
        // there is skipped and does not count toward the levels bought.
        if (bean.AdornLevel() + 1 >= int32_t(DataManager::Instance().GetAdorns(bean.AdornGroup)->size())) continue;
        bean.SetAdornLevel(bean.AdornLevel() + 1);
        --levels;
    }
}

// A save with a tutorial step that does not fit a finished tutorial: play adds the progress that
// sets the case apart, and wiped says whether the next start should begin a new game.
struct WrongStep {
    const char* name;
    int32_t step;
    std::function<void(BeanManager&)> play;
    bool wiped;
};

class WrongTutorialStep : public PlayerStateStartup, public ::testing::WithParamInterface<WrongStep> {};

TEST_P(WrongTutorialStep, WipesOnlyASaveWithNothingBeyondTheTutorialAndKeepsACopyFirst) {
    const WrongStep& c = GetParam();
    {
        // The inner scope ends the first session before the second opens the same save.
        auto game = Start();
        BeanManager& beans = *BeanManager::Instance();
        // Silver and gold are set in every case, including the wiped ones, so money alone does not
        // count as progress beyond the tutorial. These are direct writes to the fields; SaveBean()
        // below puts them in the store.
        beans.Currency.SetPlayerSilver(56'503);
        beans.Currency.SetPlayerGold(12'345);
        c.play(beans);
        beans.GuideStep = c.step;
        beans.SaveBean();
        game->Quit();
    }
    // Lists the backups by their file name prefix; the rest of the name varies, so they are told
    // apart by comparing lists.
    const auto copies = [this] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            if (entry.path().filename().string().starts_with("preferences.sqlite.before-new-game-"))
                found.push_back(entry.path());
        return found;
    };
    // Taken after the first session, so that only copies made by the second start are counted
    // below.
    const std::vector<fs::path> before = copies();
    // Must exist before Start(), because the message about the tutorial step is logged while the
    // save is being loaded.
    platform::LogCapture log;
    auto game = Start();
    BeanManager& beans = *BeanManager::Instance();
    EXPECT_EQ(GuideManager::Instance()->RunGuide(), c.wiped);
    EXPECT_EQ(beans.GetPlayerSilver(), c.wiped ? 200 : 56'503);
    EXPECT_EQ(beans.GetPlayerGold(), c.wiped ? 0 : 12'345);
    // A kept save is moved to step 18, the finished tutorial, in memory and in the store, so the
    // wrong step is not met again on the following start.
    EXPECT_EQ(GuideManager::Instance()->GuideStep(), c.wiped ? 0 : 18);
    EXPECT_EQ(game->engine().preferences()->GetInt("GUIDE", -1), c.wiped ? 0 : 18);
    EXPECT_TRUE(log.Contains("tutorial step " + std::to_string(c.step))) << log.Text();
    // A wiped save is kept beside the new one first.
    std::vector<fs::path> made = copies();
    std::erase_if(made, [&](const fs::path& copy) { return std::ranges::find(before, copy) != before.end(); });
    ASSERT_EQ(made.size(), c.wiped ? 1u : 0u);
    if (c.wiped) {
        // The copy still holds the old silver and the wrong step, which shows it was made before
        // the wipe and not from the new game.
        auto kept = platform::SqlitePreferenceStore::Open(made.front());
        EXPECT_EQ(kept->GetString("PlayerSilver"), "56503");
        EXPECT_EQ(kept->GetInt("GUIDE", -1), c.step);
    }
}

// The same step can go either way. Step 9 with three decoration levels bought is kept, but with
// one it is wiped; step -5 is kept on login day 5 and wiped on the first day. Step 17 is kept
// because an employee has been raised to level 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongTutorialStep,
    ::testing::Values(
        WrongStep{"FlippedBitOnTheFifthDay", -5, [](BeanManager& beans) { beans.Currency.PlayerLoginDay = 5; }, false},
        WrongStep{"BelowTheEndWithThreeDecorationsBought", 9, [](BeanManager& beans) { BuyDecorationLevels(beans, 3); },
                  false},
        WrongStep{"BelowTheEndWithStaffHired", 17,
                  [](BeanManager& beans) { beans.employeeBeans.begin()->second.SetEmployeeLevel(1); }, false},
        WrongStep{"TutorialHalfDone", 9, [](BeanManager& beans) { BuyDecorationLevels(beans, 1); }, true},
        WrongStep{"FlippedBitOnTheFirstDay", -5, [](BeanManager&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerStateStartup, PausingSavesEverythingAndAnnouncesChangesOnlyOnceStored) {
    PlayUntil(18);
    auto game = Start();
    BeanManager& beans = *BeanManager::Instance();
    platform::PreferenceStore& store = *game->engine().preferences();
    std::vector<std::string> seen;
    auto subscription = GameManager::Instance()->DataModifyHandle.Subscribe([&](Bean id, const std::string& value) {
        // Pairs the announced value with what the store holds at that very moment. "700/700" (1000
        // - 300) shows that the write came first; an announcement ahead of it would give
        // "700/1000".
        if (id == Bean::PlayerSilver) seen.push_back(value + "/" + store.GetString("PlayerSilver"));
    });
    beans.AddPlayerSilver(-300);
    EXPECT_EQ(seen, std::vector<std::string>{"700/700"});
    beans.SetAdornProductTime(2800, PlayerStateWorld::DefaultStart());
    // Pushed straight into the list, past any operation that would store it, so only the save made
    // on pause can write it.
    beans.GetSpicesShopList().push_back({0, 0, 1, false});
    game->SetPaused(true);
    EXPECT_EQ(store.GetString("SpicesShop"), R"([{"idx":0,"id":0,"num":1,"buyed":false}])");
}

TEST_F(PlayerStateStartup, LevelsFlagsAndBagAdditionsAnnounceThemselvesAfterTheyAreStored) {
    auto game = Start();
    BeanManager& beans = *BeanManager::Instance();
    platform::PreferenceStore& store = *game->engine().preferences();
    // One list for both events, which also fixes their order relative to each other.
    std::vector<std::string> seen;
    auto changes = GameManager::Instance()->DataModifyHandle.Subscribe(
        [&](Bean id, const std::string& value) { seen.push_back(*NameOf(id) + " " + value); });
    auto notes = GameManager::Instance()->NotifyHandle.Subscribe([&](Notify id, const NotifyBody* body) {
        std::string what = *NameOf(id) + " " + body->key;
        // The pointer form of any_cast gives null for another type instead of throwing, so a body
        // can be tested for a table row and then for a text.
        if (auto* row = std::any_cast<const Adorn*>(&body->obj)) what += " level " + std::to_string((*row)->Level);
        if (auto* flag = std::any_cast<std::string>(&body->obj)) what += " " + *flag;
        // Looks for decoration 200 at level 1 in the stored text while the listener runs, so
        // "stored" proves the save came before the notification.
        seen.push_back(what + " / Adorn " + (store.GetString("Adorn").find("\"AdornGroup\":200,\"AdornLevel\":1") != std::string::npos ? "stored" : "old"));
    });
    beans.SetAdornLv(200, 1);
    beans.SetUnlockPerfumeResearchCentre(true);
    const Product& product = DataManager::Instance().GetAllProducts().front();
    // A direct write, which announces nothing; the one bag event expected comes from the addition
    // after it.
    beans.GetBagBean(product.Group, product.Level).Number = 4;
    beans.AddBagBeanNumByProduct(product.Group, product.Level, 1);
    // The whole list is compared, so an extra event fails the test too. The bag event's text is 4
    // while the bag ends up with 5, so a listener that needs the total has to read it from the
    // manager.
    EXPECT_EQ(seen, (std::vector<std::string>{"Adorn 200,1", "UnlockAdorn adorn level 1 / Adorn stored",
                                              "TherapeuticCentre UnlockTherapeuticCentre True / Adorn stored", "Bag 4"}));
    EXPECT_EQ(store.GetString("PerfumeResearchCentre"), "True");
    EXPECT_EQ(beans.GetBagBeanNum(product.Group, product.Level), 5);
}

// Every earning commits at once (into the write-ahead log); the checkpoint that folds the log into
// the database file comes on pause and on the timer, not with every coin.
TEST_F(PlayerStateStartup, EarningsCommitAtOnceAndTheStoreIsCheckpointedOnPauseAndOnATimer) {
    auto game = Start();
    // SQLite keeps its write-ahead log beside the database under the same name with "-wal" added.
    const std::filesystem::path log = folder_.path() / (std::string(GameSession::SaveFileName) + "-wal");
    // A missing log counts as 0 bytes, since file_size would throw for it.
    const auto logBytes = [&log] { return std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0; };
    // Pausing first folds away what the start itself wrote, so bytes seen later come from the
    // coins.
    game->SetPaused(true);
    game->SetPaused(false);
    EXPECT_EQ(logBytes(), 0u);
    // Twenty gains of 10 on top of 200 make the 400 read below. The log has grown and the value is
    // readable before any checkpoint.
    for (int coin = 0; coin < 20; ++coin) BeanManager::Instance()->AddPlayerSilver(10);
    EXPECT_GT(logBytes(), 0u);
    EXPECT_EQ(game->engine().preferences()->GetString("PlayerSilver"), "400");
    double waited = 0;
    // Time is counted in game frames, not real seconds. The extra second allows for rounding in
    // the summed frames, and the bound ends the loop if no checkpoint comes.
    while (logBytes() > 0 && waited <= GameManager::CheckpointSeconds + 1) {
        game->Step();
        waited += GameSession::FrameSeconds;
    }
    EXPECT_EQ(logBytes(), 0u) << "no checkpoint within " << waited << " s";
}

// Each player-state operation writes its own key and tells the game what changed (the state-change
// event with its payload), and only that.
TEST_F(PlayerStateStartup, EachOperationWritesItsKeyAndRaisesItsEvent) {
    auto game = Start();
    BeanManager& beans = *BeanManager::Instance();
    platform::PreferenceStore& store = *game->engine().preferences();
    // Both maps are read through begin() just below, which would be undefined on an empty map, so
    // the test stops here if either is empty.
    ASSERT_FALSE(beans.HairBeans.begin() == beans.HairBeans.end());
    ASSERT_FALSE(beans.employeeBeans.begin() == beans.employeeBeans.end());
    const std::string hair = std::to_string(beans.HairBeans.begin()->second.HairGroup);
    const int32_t employee = beans.employeeBeans.begin()->second.EmployeeGroup;
    // Read up front so the case below can write 1 - workState, which turns 0 into 1 and 1 into 0
    // and therefore changes the record.
    const int32_t workState = beans.GetEmployeeState(employee);
    using Events = std::vector<std::pair<Bean, std::string>>;
    // One operation, the key it must write and the exact events it must raise; an empty list means
    // it has to stay silent.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* key;
        Events events;
    };
    // The cases run in order on one game, so each value has to differ from what the earlier cases
    // left under its key. Two cases that wrote the same state would look as if nothing had been
    // stored.
    const std::vector<Case> cases = {
        {"gold", [&] { beans.AddPlayerGold(5); }, "PlayerGold", {{Bean::PlayerGold, "5"}}},
        {"prestige", [&] { beans.AddPlayerPrestige(3); }, "PlayerPrestige", {{Bean::PlayerPrestige, "3"}}},
        {"decoration level", [&] { beans.SetAdornLv(200, 2); }, "Adorn", {{Bean::Adorn, "200,2"}}},
        {"hairstyle level", [&] { beans.SetHairLv(std::stoi(hair), 3); }, "Hair", {{Bean::Hair, hair + ",3"}}},
        {"employee level", [&] { beans.SetEmployeeLv(employee, 2); }, "Employee",
         {{Bean::Employee, std::to_string(employee) + ",2"}}},
        {"employee advert lock", [&] { beans.SetEmployeeADLock(employee, true); }, "Employee",
         {{Bean::EmployeeADLock, std::to_string(employee) + ",True"}}},
        {"employee work state", [&] { beans.SetEmployeeState(employee, 1 - workState); }, "Employee", {}},
        {"tip balance", [&] { beans.SetTipBalance(77); }, "TipBalance", {}},
        {"current main task", [&] { beans.SetCurrentMainTask(beans.GetCurrentMainTask() + 1); }, "CurrentMainTask", {}},
    };
    // Reads the key both as text and as a number, so the caller need not know which kind it holds.
    // The default "\x01" keeps an absent key distinct from an empty text.
    const auto stored = [&store](const char* key) { return store.GetString(key, "\x01") + "|" + std::to_string(store.GetInt(key, -1)); };
    Events seen;
    auto watch = GameManager::Instance()->DataModifyHandle.Subscribe(
        [&seen](Bean id, const std::string& value) { seen.emplace_back(id, value); });
    for (const Case& c : cases) {
        const std::string before = stored(c.key);
        // Cleared just before the call, so events of earlier cases are not counted for this one.
        seen.clear();
        c.call();
        EXPECT_NE(stored(c.key), before) << c.what << " wrote nothing under " << c.key;
        EXPECT_EQ(seen, c.events) << c.what;
    }
}

}  // namespace
}  // namespace Vexel
