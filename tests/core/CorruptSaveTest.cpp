/*
 * Spoils one value at a time in a rich saved game, starts the game on it and checks that only that
 * key is reset. Cases builds the list of broken values, and MadeSaves supplies the save and the
 * two sets of reference values that every case shares. Each case works on its own copy of the save
 * in its own folder. The checks cover the log, the values after the start, and the copy of the
 * unreadable save that the game puts aside. A separate test breaks the storage type of a value
 * through SQLite itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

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
    // Has to stay the first member, since lateGame is initialised from its path.
    testsupport::TempDir folder;
    fs::path lateGame = folder.path() / "late.sqlite";
    std::map<std::string, std::string> lateValues;
    std::map<std::string, std::string> freshValues;
};

std::unique_ptr<GameSession> StartGame(const fs::path& saveDir) {
    GameSessionOptions options = testsupport::PackagedGame(3);
    options.saveDir = saveDir;
    // A fixed start time makes the dates that the game writes comparable with expected texts.
    options.clockStart = PlayerStateWorld::DefaultStart();
    auto game = std::make_unique<GameSession>(std::move(options));
    game->Start();
    return game;
}

// Fills both references: the stored values of the late game and those of a game started in an
// empty folder. The inner scope ends the first world before the second game starts.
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

// The save is built on the first call and lives until the program ends, so its temporary folder
// outlasts every case.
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
    // Tells cases of one key apart in the test's name.
    std::string kind;
    // Runs twice in a case, on the save and on an empty store that shows what the kept copy should
    // hold, so it must depend on nothing but the store it gets.
    std::function<void(platform::PreferenceStore&)> spoil;
    // The value the key holds after the start; empty: what a fresh game stores, "*": rebuilt JSON.
    std::string expected;
    // Keys read only when asked for: what asks.
    std::function<void(BeanManager&)> read;
};

Garbage Text(std::string key, std::string garbage, std::string expected = "") {
    // The lambda takes copies because the case outlives these parameters.
    return {key, "", [key, garbage](platform::PreferenceStore& store) { store.SetString(key, garbage); }, std::move(expected), {}};
}

Garbage Empty(std::string key, std::string expected = "") {
    Garbage garbage = Text(std::move(key), "", std::move(expected));
    // Keeps the test name apart from that of the plain text case for the same key, as with Letter
    // and LetterEmpty.
    garbage.kind = "Empty";
    return garbage;
}

// Writes an integer: the wrong kind for a date, but a readable value for a counter, where only the
// range can be wrong.
Garbage Number(std::string key, int number, std::string expected = "") {
    return {key, "Number", [key, number](platform::PreferenceStore& store) { store.SetInt(key, number); }, std::move(expected), {}};
}

// The longest promotion cool-down of the packaged table, in seconds.
int LongestCoolDown() {
    std::ifstream file(std::string(SALON_TEST_DATA_DIR) + "/Datas/Advertise.json");
    int longest = 0;
    for (const auto& row : nlohmann::json::parse(file)) longest = std::max(longest, row.at("CdTime").get<int>());
    return longest;
}

std::vector<Garbage> Cases() {
    std::vector<Garbage> cases;
    for (const char* key : {"TherapeuticCentre", "PerfumeResearchCentre", "JunkFirstShow", "GotoMarket", "SettingRedDotShow", "Sound"})
        cases.push_back(Text(key, "yes"));
    // The text starts with valid digits, so a parser that stopped at the first bad character would
    // wrongly accept 12.
    for (const char* key : {"PlayerGold", "PlayerPrestige", "PlayerSilver"}) cases.push_back(Text(key, "12x"));
    for (const char* key : {"Language", "GUIDEAD009", "CurrentMainTask", "Advertise", "PlatformNum", "SachetNumber", "ADUSEDCOUND"})
        cases.push_back(Text(key, "many"));
    // An expected value starting with "int" is a stored integer as StoredState spells it; one
    // without is a text.
    cases.push_back(Text("PlayerLoginDay", "many", "int 0"));
    // An unreadable tutorial step must not wipe the save as a fresh game would.
    cases.push_back(Text("GUIDE", "many", "int 18"));
    const std::string now = PlayerStateWorld::DefaultStart().ToText();
    for (const char* key : {"PostManWorkTime", "SpicesShopTime", "AdvertiseCDTime"}) cases.push_back(Text(key, "31/31/2026 99:99:99"));
    // These three dates restart at the session's start time, while those in the line above fall
    // back to what a fresh game stores.
    for (const char* key : {"PlayerLoginTime", "DailyTaskTime", "SachetTime"}) cases.push_back(Text(key, "31/31/2026 99:99:99", now));
    // A date of the wrong kind, or none at all, is as unreadable as a wrong one: the login streak,
    // the plays used and the day's tasks must not go back to year 1.
    for (const char* key : {"PlayerLoginTime", "DailyTaskTime", "SachetTime"}) {
        cases.push_back(Number(key, 5, now));
        cases.push_back(Empty(key, now));
    }
    for (const char* key : {"PostManWorkTime", "SpicesShopTime", "AdvertiseCDTime"}) {
        cases.push_back(Number(key, 5));
        cases.push_back(Empty(key));
    }
    for (const char* key : {"TherapeuticCentre", "Sound", "PlayerSilver", "GUIDEAD009", "Letter", "Bag", "AchieveBeanList"})
        cases.push_back(Empty(key));
    // The rebuilt content is not compared; the case asks only for something in braces.
    cases.push_back(Empty("DailyTask", "*"));
    // Values that read but cannot be: brought back into their ranges.
    Garbage negativeShelf = Number("PlatformNum", -3, "int 0");
    negativeShelf.kind = "Negative";
    cases.push_back(negativeShelf);
    Garbage negativeAdverts = Number("ADUSEDCOUND", -4, "int 0");
    negativeAdverts.kind = "Negative";
    cases.push_back(negativeAdverts);
    const platform::DateTime start = PlayerStateWorld::DefaultStart();
    // A date far ahead is pulled back to the latest believable one: the start plus one day plus
    // the longest cool-down. If that were 600 s, the limit would be one day and ten minutes after
    // the start.
    Garbage coolDown =
        Text("AdvertiseCDTime", "01/01/2526 00:00:00", start.AddDays(1).AddSeconds(LongestCoolDown()).ToText());
    Garbage plays = Text("SachetTime", "01/01/2526 00:00:00", start.AddDays(1).AddMinutes(5).ToText());
    for (Garbage* farAhead : {&coolDown, &plays}) {
        farAhead->kind = "CenturiesAhead";
        cases.push_back(*farAhead);
    }
    for (const char* key : {"Letter", "Spices", "SpicesShop", "Adorn", "Hair", "Employee", "MainTask", "ADLevel",
                            "AppointmentTask", "Bag", "ProductBean", "AchieveBeanList"})
        cases.push_back(Text(key, "{not json"));
    for (const char* key : {"Customer", "Perfume", "DailyTask"}) cases.push_back(Text(key, "{not json", "*"));
    cases.push_back({"PostManPocket", "", [](platform::PreferenceStore& store) { store.SetInt("PostManPocket", 5); }, "", {}});
    // This key and the two after it are read only on request, so the case reads them itself;
    // without that the log would hold no warning to find.
    cases.push_back({"TipBalance", "", [](platform::PreferenceStore& store) { store.SetString("TipBalance", "lots"); }, "",
                     [](BeanManager& beans) { EXPECT_EQ(beans.TipBalance(), 0); }});
    cases.push_back({"TipTimestamp", "", [](platform::PreferenceStore& store) { store.SetString("TipTimestamp", "noon"); }, "",
                     [](BeanManager& beans) { EXPECT_EQ(beans.TipTimestamp(), PlayerStateWorld::DefaultStart().Date()); }});
    cases.push_back({"LoginTimes", "", [](platform::PreferenceStore& store) { store.SetString("LoginTimes", "x"); }, "",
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
        // The scope closes the store before the game opens the same file.
        auto store = platform::SqlitePreferenceStore::Open(file);
        c.spoil(*store);
    }

    // Must exist before the start, because the warnings are logged while the save is loading.
    platform::LogCapture log;
    auto game = StartGame(folder.path());
    ASSERT_NE(BeanManager::Instance(), nullptr);
    EXPECT_EQ(game->engine().ErrorCount(), 0u) << game->engine().LastError();
    if (c.read) c.read(*BeanManager::Instance());
    // The quotes make the match exact: a warning about "AdvertiseCDTime" does not pass for one
    // about "Advertise".
    EXPECT_TRUE(log.Contains("\"" + c.key + "\"")) << log.Text();

    const auto values = testsupport::StoredState(*game->engine().preferences());
    for (const auto& [key, value] : values) {
        if (key == c.key) continue;
        // at() throws for a key that the late save lacks, so a key added by the start fails the
        // case too.
        EXPECT_EQ(value, saves.lateValues.at(key)) << key << " changed";
    }
    // A key that the start leaves unstored has no value to compare.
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
    // A new store, spoiled in the same way, shows how the broken value looks when stored, so the
    // copy is checked for the garbage itself and not for a repaired value. It is opened after the
    // folder has been listed and does not count as a copy.
    auto original = platform::SqlitePreferenceStore::Open(file.string() + ".check");
    c.spoil(*original);
    EXPECT_EQ(testsupport::Stored(*kept, c.key), testsupport::Stored(*original, c.key));
}

// A real number where the store keeps integers and texts used to fail the file's check and start a new game.
TEST(CorruptSaveFile, AValueOfAnotherStorageKindCostsOnlyThatKey) {
    const Saves& saves = MadeSaves();
    testsupport::TempDir folder;
    const fs::path file = folder.path() / GameSession::SaveFileName;
    fs::copy_file(saves.lateGame, file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA ignore_check_constraints = 1; UPDATE preference SET value = 2.5 WHERE key = 'PlayerGold'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the game opens the file, so no second connection is left on it.
    sqlite3_close(db);

    platform::LogCapture log;
    auto game = StartGame(folder.path());
    EXPECT_EQ(game->engine().ErrorCount(), 0u) << game->engine().LastError();
    EXPECT_TRUE(log.Contains("\"PlayerGold\"")) << log.Text();
    const auto values = testsupport::StoredState(*game->engine().preferences());
    for (const auto& [key, value] : values) {
        if (key != "PlayerGold") {
            EXPECT_EQ(value, saves.lateValues.at(key)) << key << " changed";
        }
    }
    // Gold is stored as text, so the default has no "int" in front.
    EXPECT_EQ(values.at("PlayerGold"), "0");
}

INSTANTIATE_TEST_SUITE_P(EveryKey, CorruptSave, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.key + info.param.kind; });

}  // namespace
}  // namespace Vexel
