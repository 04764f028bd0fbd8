#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "core/BeanManager.h"
#include "core/GameManager.h"
#include "game/GameSession.h"
#include "platform/Log.h"
#include "support/LateGameSave.h"
#include "support/PlayerStateWorld.h"
#include "support/SavedKeys.h"
#include "support/PackagedGame.h"

namespace Vexel {
namespace {

namespace fs = std::filesystem;
using testsupport::PlayerStateWorld;

// A late-game save and the values a fresh game stores, made once for every case.
struct Saves {
    testsupport::TempDir folder;
    fs::path lateGame = folder.path() / "late.sqlite";
    std::map<std::string, std::string> lateValues;
    std::map<std::string, std::string> freshValues;
};

std::unique_ptr<GameSession> StartGame(const fs::path& saveDir) {
    GameSessionOptions options = testsupport::PackagedGame(3);
    options.saveDir = saveDir;
    options.clockStart = PlayerStateWorld::DefaultStart();
    auto game = std::make_unique<GameSession>(std::move(options));
    game->Start();
    return game;
}

void Make(Saves& made) {
    {
        PlayerStateWorld world;
        testsupport::FillLateGame(world.Start(), world.clock().Now());
        EXPECT_TRUE(world.store().CopyTo(made.lateGame));
        made.lateValues = testsupport::StoredState(world.store());
    }
    testsupport::TempDir fresh;
    auto game = StartGame(fresh.path());
    made.freshValues = testsupport::StoredState(*game->engine().preferences());
}

const Saves& MadeSaves() {
    static const Saves& saves = [] {
        static Saves made;
        Make(made);
        return std::cref(made);
    }();
    return saves;
}

struct Garbage {
    std::string key;
    std::function<void(platform::PreferenceStore&)> spoil;
    // The value the key holds after the start; empty: what a fresh game stores, "*": rebuilt JSON.
    std::string expected;
    // Keys read only when asked for: what asks.
    std::function<void(BeanManager&)> read;
};

Garbage Text(std::string key, std::string garbage, std::string expected = "") {
    return {key, [key, garbage](platform::PreferenceStore& store) { store.SetString(key, garbage); }, std::move(expected), {}};
}

std::vector<Garbage> Cases() {
    std::vector<Garbage> cases;
    for (const char* key : {"TherapeuticCentre", "PerfumeResearchCentre", "JunkFirstShow", "GotoMarket", "SettingRedDotShow", "Sound"})
        cases.push_back(Text(key, "yes"));
    for (const char* key : {"PlayerGold", "PlayerPrestige", "PlayerSilver"}) cases.push_back(Text(key, "12x"));
    for (const char* key : {"Language", "GUIDEAD009", "CurrentMainTask", "Advertise", "PlatformNum", "SachetNumber", "ADUSEDCOUND"})
        cases.push_back(Text(key, "many"));
    cases.push_back(Text("PlayerLoginDay", "many", "int 0"));
    // An unreadable tutorial step must not wipe the save as a fresh game would.
    cases.push_back(Text("GUIDE", "many", "int 18"));
    const std::string now = PlayerStateWorld::DefaultStart().ToText();
    for (const char* key : {"PostManWorkTime", "SpicesShopTime", "AdvertiseCDTime"}) cases.push_back(Text(key, "31/31/2026 99:99:99"));
    for (const char* key : {"PlayerLoginTime", "DailyTaskTime", "SachetTime"}) cases.push_back(Text(key, "31/31/2026 99:99:99", now));
    for (const char* key : {"Letter", "Spices", "SpicesShop", "Adorn", "Hair", "Employee", "MainTask", "ADLevel",
                            "AppointmentTask", "Bag", "ProductBean", "AchieveBeanList"})
        cases.push_back(Text(key, "{not json"));
    for (const char* key : {"Customer", "Perfume", "DailyTask"}) cases.push_back(Text(key, "{not json", "*"));
    cases.push_back({"PostManPocket", [](platform::PreferenceStore& store) { store.SetInt("PostManPocket", 5); }, "", {}});
    cases.push_back({"TipBalance", [](platform::PreferenceStore& store) { store.SetString("TipBalance", "lots"); }, "",
                     [](BeanManager& beans) { EXPECT_EQ(beans.TipBalance(), 0); }});
    cases.push_back({"TipTimestamp", [](platform::PreferenceStore& store) { store.SetString("TipTimestamp", "noon"); }, "",
                     [](BeanManager& beans) { EXPECT_EQ(beans.TipTimestamp(), PlayerStateWorld::DefaultStart().Date()); }});
    cases.push_back({"LoginTimes", [](platform::PreferenceStore& store) { store.SetString("LoginTimes", "x"); }, "",
                     [](BeanManager& beans) { EXPECT_EQ(beans.LoginTimes(), 0); }});
    return cases;
}

class CorruptSave : public ::testing::TestWithParam<Garbage> {};

TEST_P(CorruptSave, TheGameStartsWithThatKeyAtItsDefaultAndEverythingElseKept) {
    const Garbage& c = GetParam();
    const Saves& saves = MadeSaves();
    testsupport::TempDir folder;
    const fs::path file = folder.path() / GameSession::SaveFileName;
    fs::copy_file(saves.lateGame, file);
    {
        auto store = platform::SqlitePreferenceStore::Open(file);
        c.spoil(*store);
    }

    platform::LogCapture log;
    auto game = StartGame(folder.path());
    ASSERT_NE(BeanManager::Instance(), nullptr);
    EXPECT_EQ(game->engine().ErrorCount(), 0u) << game->engine().LastError();
    if (c.read) c.read(*BeanManager::Instance());
    EXPECT_TRUE(log.Contains("\"" + c.key + "\"")) << log.Text();

    const auto values = testsupport::StoredState(*game->engine().preferences());
    for (const auto& [key, value] : values) {
        if (key == c.key) continue;
        EXPECT_EQ(value, saves.lateValues.at(key)) << key << " changed";
    }
    if (values.contains(c.key)) {
        const std::string& value = values.at(c.key);
        if (c.expected == "*") EXPECT_TRUE(value.starts_with("{") && value.ends_with("}")) << value;
        else EXPECT_EQ(value, c.expected.empty() ? saves.freshValues.at(c.key) : c.expected);
    }

    // The save as it was found is kept beside it, garbage included.
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("preferences.sqlite.unreadable-")) copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    auto kept = platform::SqlitePreferenceStore::Open(copies.front());
    auto original = platform::SqlitePreferenceStore::Open(file.string() + ".check");
    c.spoil(*original);
    EXPECT_EQ(testsupport::Stored(*kept, c.key), testsupport::Stored(*original, c.key));
}

INSTANTIATE_TEST_SUITE_P(EveryKey, CorruptSave, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.key; });

}  // namespace
}  // namespace Vexel
