/*
 * Builds the table store from JSON texts held in memory and checks loading, grouping, lookups and
 * the draws that depend on injected services. A test edits the texts, calls Load, and then queries
 * the store, whose constructor reads the tables through a callback into the fixture. The fixture
 * records the requested paths and random ranges, so a test can check what the store asked for as
 * well as what it returned. Grouped lookups answer null for a missing row, while key lookups throw
 * with a message of their own.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/DataManager.h"
#include "core/NotFoundFilesException.h"
#include "core/NotFoundKeyException.h"
#include "core/config/TableFormatException.h"
#include "platform/Log.h"

namespace Vexel {
namespace {

// The order matters: the load test compares it with the requested paths one by one, and the
// missing-table test relies on Letter being the nineteenth name.
const std::vector<std::string> kLoadOrder = {
    "Language",  "Sound",          "Resource",    "Adorn",           "Hair",     "Customer",
    "Employee",  "Advertise",      "Achieve",     "DailyTasks",      "MainTask", "BulletBubble",
    "NPCBubble", "EmployeeBubble", "Advertising", "AppointmentTask", "Product",  "UnlockFunc",
    "Letter",    "Perfume",        "Spices",      "Sachet"};

// Builds stores from small tables held in memory; every table not set is empty.
class DataManagerTest : public ::testing::Test {
protected:
    // An empty array is a valid table without rows. A name left out of files_ would count as a
    // missing file and stop the load.
    DataManagerTest() {
        for (const std::string& name : kLoadOrder) files_["Datas/" + name] = "[]";
    }

    // The text is read while the store is being built, so a change made after Load does not reach
    // a store that already exists.
    void Table(const std::string& name, std::string text) { files_["Datas/" + name] = std::move(text); }
    void Remove(const std::string& name) { files_.erase("Datas/" + name); }

    // The callbacks capture the fixture itself, so a store must not outlive it; the tests keep
    // theirs in a local variable. Services are attached only after the constructor has read the
    // tables, so loading has to work without them.
    std::unique_ptr<DataManager> Load() {
        auto store = std::make_unique<DataManager>([this](const std::string& path) -> std::optional<std::string> {
            // Recorded before the lookup, so that a path that is not found shows up in the list
            // too.
            requested_.push_back(path);
            auto found = files_.find(path);
            if (found == files_.end()) return std::nullopt;
            return found->second;
        });
        DataManager::Services services;
        // Answers come from the scripted queue in order, and once it is empty the low end is
        // returned. The answer is not checked against the range, so a test has to script values
        // that fit.
        services.randomRange = [this](int low, int high) {
            draws_.emplace_back(low, high);
            if (answers_.empty()) return low;
            const int answer = answers_.front();
            answers_.pop_front();
            return answer;
        };
        // Returning the upper end lets a test tell a drawn value from the lower bound of the row.
        services.randomRangeReal = [this](float low, float high) {
            realDraws_.emplace_back(low, high);
            return high;
        };
        // Both values are read at the moment of the call, so a test can change language_ or
        // loginDays_ on a store that is already loaded.
        services.interfaceLanguage = [this] { return language_; };
        services.playerLoginDays = [this] { return loginDays_; };
        store->SetServices(std::move(services));
        return store;
    }

    std::map<std::string, std::string> files_;
    std::vector<std::string> requested_;
    std::vector<std::pair<int, int>> draws_;
    std::vector<std::pair<float, float>> realDraws_;
    std::deque<int> answers_;
    // Text lookups in these tests show 10 selecting the English column and 30 the Russian one.
    int language_ = 10;
    int loginDays_ = 1;
};

// Only NotFoundKeyException is turned into text; another exception type escapes and fails the
// calling test. The fallback text equals none of the expected messages, so a lookup that succeeds
// by mistake is noticed as well.
std::string KeyError(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const NotFoundKeyException& error) {
        return error.what();
    }
    return "(no error)";
}

TEST_F(DataManagerTest, LoadsEveryTableInItsFixedOrderAndPublishesItself) {
    auto store = Load();
    std::vector<std::string> expected;
    for (const std::string& name : kLoadOrder) expected.push_back("Datas/" + name);
    EXPECT_EQ(requested_, expected);
    EXPECT_EQ(&DataManager::Instance(), store.get());
    // Destroying the store also withdraws it from Instance(), which then throws instead of
    // returning a dangling reference.
    store.reset();
    EXPECT_THROW(DataManager::Instance(), std::logic_error);
}

TEST_F(DataManagerTest, AMissingTableStopsTheLoadWithItsName) {
    Remove("Letter");
    try {
        Load();
        FAIL() << "no error";
    } catch (const NotFoundFilesException& error) {
        EXPECT_STREQ(error.what(), "'Letter'not found");
    }
    // Letter's own path is the nineteenth entry, because the reader notes a path before it finds
    // the file missing.
    ASSERT_EQ(requested_.size(), 19u) << "the 18 tables before Letter were read, nothing after it";
    EXPECT_EQ(requested_.back(), "Datas/Letter");
    EXPECT_THROW(DataManager::Instance(), std::logic_error) << "a failed store must not stay published";
}

TEST_F(DataManagerTest, AMalformedTableNamesTheFileAndThePosition) {
    Table("Hair", "[\n{\"Group\": 100,\n \"Level\": 0 \"Name\": \"x\"}]");
    try {
        Load();
        FAIL() << "no error";
    } catch (const TableFormatException& error) {
        EXPECT_EQ(error.File(), "Datas/Hair");
        // rfind with start 0 tests for a prefix only, so the parser's own wording after the
        // position may vary.
        EXPECT_EQ(std::string(error.what()).rfind("Datas/Hair: malformed JSON at line 3, column 18", 0), 0u)
            << error.what();
    }
    // Rows are counted from 0, so the second one is row 1. The text "12a" must be refused as a
    // whole and not read as 12, while the first row passes without having a Level.
    Table("Hair", R"([{"Group": 100}, {"Group": 100, "Level": "12a"}])");
    try {
        Load();
        FAIL() << "no error";
    } catch (const TableFormatException& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Datas/Hair row 1 field Level: ", 0), 0u) << error.what();
    }
}

TEST_F(DataManagerTest, GroupsKeepFileOrderAndTheOrderOfTheirFirstRow) {
    // Group 300 sits at file positions 2, 5 and 9.
    Table("Adorn", R"([{"ID": 0, "Group": 200}, {"ID": 1, "Group": 200}, {"ID": 2, "Group": 300},
                       {"ID": 3, "Group": 500}, {"ID": 4, "Group": 200}, {"ID": 5, "Group": 300},
                       {"ID": 6, "Group": 500}, {"ID": 7, "Group": 500}, {"ID": 8, "Group": 500},
                       {"ID": 9, "Group": 300}])");
    auto store = Load();
    std::vector<std::string> keys;
    // Group numbers turn into text keys, and a group takes its place from its first row: 200 at
    // position 0, 300 at 2 and 500 at 3.
    for (const auto& group : store->GetAllAdorns()) keys.push_back(group.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"200", "300", "500"}));

    const std::vector<Adorn>* group300 = store->GetAdorns(300);
    ASSERT_NE(group300, nullptr);
    std::vector<int> ids;
    for (const Adorn& row : *group300) ids.push_back(row.ID);
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 9}));
    // The second argument is the position inside the group, not the ID: position 0 of group 300 is
    // the row with ID 2.
    EXPECT_EQ(store->GetAdorn(300, 0)->ID, 2);

    EXPECT_EQ(store->GetAdorn(200, 2)->ID, 4) << "the last of three rows";
    // Group 200 has the positions 0 to 2. One past the end, a negative position and an unknown
    // group all give null, so callers have to check the pointer.
    EXPECT_EQ(store->GetAdorn(200, 3), nullptr);
    EXPECT_EQ(store->GetAdorn(200, -1), nullptr);
    EXPECT_EQ(store->GetAdorn(400, 0), nullptr);
    EXPECT_EQ(store->GetAdorns(400), nullptr);
}

TEST_F(DataManagerTest, AchievementsAreKeptBothGroupedAndInFileOrder) {
    Table("Achieve", R"([{"ID": 1, "Group": 100, "Task": 10}, {"ID": 2, "Group": 200, "Task": 5},
                         {"ID": 3, "Group": 100, "Task": 50}])");
    auto store = Load();
    ASSERT_EQ(store->GetAchieves().size(), 3u);
    EXPECT_EQ(store->GetAchieves()[1].ID, 2);
    ASSERT_NE(store->GetAchieves("100"), nullptr);
    EXPECT_EQ(store->GetAchieves("100")->size(), 2u);
    // Comparing the pointers shows that the number and the text lead to the same stored group, not
    // to two equal ones.
    EXPECT_EQ(store->GetAchieves(100), store->GetAchieves("100"));
    // Position 1 of group 100 is the third row of the file, because the row of group 200 between
    // them does not count.
    EXPECT_EQ(store->GetAchieve(100, 1)->Task, 50);
    EXPECT_EQ(store->GetAchieve(100, 2), nullptr);
}

TEST_F(DataManagerTest, EmptyTablesGiveNoGroups) {
    // With nothing set, all tables are "[]". The load still succeeds, and the grouped lookups
    // answer null where key lookups would throw.
    auto store = Load();
    EXPECT_TRUE(store->GetAllHairs().empty());
    EXPECT_EQ(store->GetHairs(100), nullptr);
    EXPECT_EQ(store->GetHair(100, 0), nullptr);
    EXPECT_EQ(store->GetEmployee(300, 0), nullptr);
    EXPECT_EQ(store->GetAdvertisingList(100), nullptr);
    EXPECT_EQ(store->GetAppointmentTask(1), nullptr);
    EXPECT_TRUE(store->GetAllDailysExLast().empty());
}

TEST_F(DataManagerTest, KeyLookupsFailWithTheirTablesOwnMessage) {
    auto store = Load();
    const DataManager& s = *store;
    struct Case {
        std::function<void()> lookup;
        const char* message;
    };
    // The messages are compared letter by letter, including their uneven spacing, spelling and
    // file names, so rewording one in the store means changing it here. The lookup for group 1004
    // reports level -1 although 3 was asked for, because the level is replaced before the search.
    const std::vector<Case> cases = {
        {[&] { s.GetCustomer(200); }, "'200' not find in Customer.json"},
        {[&] { s.GetAdvertise(3); }, "'3' not find in Advertise.json"},
        {[&] { s.GetDailyTasks(12); }, "'12' not find in DailyTasks.json"},
        {[&] { s.GetMainTask(-4); }, "'-4' not find in MainTask.json"},
        {[&] { s.GetAdvertising(100, 2); }, "'2' not find in advertising.json"},
        {[&] { s.GetUnlockFunc(1); }, "ID 1 not found in UnLockFunc.json"},
        {[&] { s.GetLetter(9); }, "ID:9 not found in Letter.json"},
        {[&] { s.GetPerfume(48); }, "ID:48 not found in Prefume.json"},
        {[&] { s.GetSpices(7); }, "ID: 7not found in Spices.json"},
        {[&] { s.GetSachetBy(2); }, "The Sachet has not lv: 2"},
        {[&] { s.GetProduct(1004, 3); }, "group 1004 lv -1 not find in Product.json"},
        {[&] { s.GetProduct(100, 3); }, "group 100 lv 3 not find in Product.json"},
        {[&] { s.GetAppointmentTasks(5); }, "'5' not find in <b><color=#d42517>AppointmentTask.json</color></b>"},
        {[&] { s.GetBulletBubble(29); }, "'29' not find in BulletBubble.json"},
        {[&] { s.GetBulletBubbleStr(29); }, "'29' not find in BulletBubble.json"},
        {[&] { s.GetSoundID("BGM"); }, "'BGM' not find in Sound.json"},
        {[&] { s.GetSoundPath("BGM"); }, "'BGM' not find in Sound.json"},
        {[&] { s.GetResPath("Gold"); }, "'Gold' not find in Resource.json"},
        {[&] { s.GetNeedSpices(3); }, "ID:3 not found in Prefume.json"},
        {[&] { s.SpecialCustomerShowTime(300); }, "'300' not find in Customer.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyError(c.lookup), c.message);
}

TEST_F(DataManagerTest, KeyLookupsReturnTheFirstMatchingRow) {
    Table("Sound", R"([{"ID": 0, "Key": "BGM", "Path": "a"}, {"ID": 1, "Key": "bgm"}, {"ID": 2, "Key": "BGM"}])");
    Table("Product", R"([{"ID": 1, "Group": 1004, "Level": -1}, {"ID": 2, "Group": 100, "Level": 3},
                         {"ID": 3, "Group": 100, "Level": 3}])");
    // The levels stand in reverse order here, so a lookup by position would return the other row.
    Table("Advertising", R"([{"ID": 1, "Group": 100, "Level": 2}, {"ID": 2, "Group": 100, "Level": 1}])");
    Table("Resource", R"([{"Key": "Gold", "Path": "Textures/gold"}])");
    auto store = Load();
    EXPECT_EQ(store->GetSoundID("BGM"), 0);
    EXPECT_EQ(store->GetSoundID("bgm"), 1) << "keys are compared exactly";
    EXPECT_EQ(store->GetSoundPath("BGM"), "a");
    EXPECT_EQ(store->GetProduct(1004, 3).ID, 1) << "special items are looked up at level -1";
    EXPECT_EQ(store->GetProduct(100, 3).ID, 2);
    EXPECT_EQ(store->GetAdvertising(100, 1).ID, 2) << "boost levels are matched by their field, not position";
    EXPECT_EQ(store->GetResPath("Gold"), "Textures/gold");
}

TEST_F(DataManagerTest, AppointmentsAreFoundAcrossGroups) {
    // IDs 4 and 9 share group 10, with a row of group 20 between them. A lookup by ID has to
    // search all groups and gives null for an unknown ID, unlike the lookup by group, which
    // throws.
    Table("AppointmentTask", R"([{"ID": 4, "Group": 10}, {"ID": 7, "Group": 20}, {"ID": 9, "Group": 10}])");
    auto store = Load();
    EXPECT_EQ(store->GetAppointmentTasks(10).size(), 2u);
    ASSERT_NE(store->GetAppointmentTask(7), nullptr);
    EXPECT_EQ(store->GetAppointmentTask(7)->Group, 20);
    EXPECT_EQ(store->GetAppointmentTask(9)->Group, 10);
    EXPECT_EQ(store->GetAppointmentTask(5), nullptr);
}

TEST_F(DataManagerTest, TextsResolveInTheLanguageWithFallbacks) {
    Table("Language", R"([
        {"Key": "key_on", "ChineseSimplified": "开", "English": "On", "Russian": "Вкл"},
        {"Key": "key_off", "ChineseSimplified": "关", "English": ""},
        {"Key": "key_blank"},
        {"Key": "key_on", "English": "second row"},
        {"Key": "Key_On", "English": "other case"}])");
    auto store = Load();
    struct Case {
        const char* key;
        int language;
        const char* text;
    };
    // The text is looked for in three steps: the cell of the language, then the simplified Chinese
    // cell, then the key itself. Of two rows with the same key the first counts, and keys are
    // matched exactly, so a different case or a leading space makes another key.
    for (const Case& c : {Case{"key_on", 10, "On"}, Case{"key_on", 30, "Вкл"}, Case{"key_on", 40, "开"},
                          Case{"key_on", 22, "开"},   // a language without a column
                          Case{"key_off", 10, "关"},  // an empty cell falls back to simplified Chinese
                          Case{"key_blank", 10, "key_blank"}, Case{"missing", 10, "missing"},
                          Case{"Key_On", 10, "other case"}, Case{" key_on", 10, " key_on"}})
        EXPECT_EQ(store->GetLanguageTxt(c.key, c.language), c.text) << c.key << " in " << c.language;
    // Without a language argument the lookup asks the service, so the change takes effect without
    // a reload.
    language_ = 30;
    EXPECT_EQ(store->GetLanguageTxt("key_on"), "Вкл");
}

TEST_F(DataManagerTest, CommentSetsResolveByGroup) {
    Table("BulletBubble", R"([{"Odds": 29, "TargetGroup": 100, "Dailog1": "a", "Dailog2": "b", "Dailog3": "c"},
                              {"Odds": -1, "TargetGroup": 700},
                              {"Odds": 31, "TargetGroup": 700},
                              {"Odds": 600, "TargetGroup": 600, "Dailog1": "x", "Dailog2": "y", "Dailog3": "z"}])");
    auto store = Load();
    // A group resolves to the Odds of its first row, or to its own number when there is no such
    // row or Odds is -1. So 100 gives 29, while 1200 has no row and comes back unchanged.
    EXPECT_EQ(store->GetBulletBubbleOdds(-1), -1);
    EXPECT_EQ(store->GetBulletBubbleOdds(100), 29);
    EXPECT_EQ(store->GetBulletBubbleOdds(700), 700) << "the first matching row decides, even with -1";
    EXPECT_EQ(store->GetBulletBubbleOdds(1200), 1200);
    // This lookup goes by the Odds value and not by TargetGroup; the two happen to be equal in
    // this row.
    EXPECT_EQ(store->GetBulletBubble(600), (std::array<std::string, 3>{"x", "y", "z"}));
}

TEST_F(DataManagerTest, ARepeatedCommentSetIsSkippedWithALogLine) {
    Table("BulletBubble", R"([{"Odds": 5, "Dailog1": "first"}, {"Odds": 5, "Dailog1": "second"}])");
    // The capture has to exist before Load, since the line is written while the tables are read.
    platform::LogCapture log;
    auto store = Load();
    EXPECT_EQ(store->GetBulletBubble(5)[0], "first");
    EXPECT_TRUE(log.Contains("Datas/BulletBubble row 1: comment set 5 repeats")) << log.Text();
}

TEST_F(DataManagerTest, ACommentIsDrawnByShufflingTheSet) {
    Table("BulletBubble", R"([{"Odds": 1, "Dailog1": "a", "Dailog2": "b", "Dailog3": "c"}])");
    auto store = Load();
    answers_ = {0, 1, 0};  // swap 2<->0, 1<->1, 0<->0: c b a
    EXPECT_EQ(store->GetBulletBubbleStr(1), "c");
    // The upper bound is left out of each draw: (0, 3) picks among the positions 0 to 2, and the
    // range shrinks by one per swap. The comment returned is the one in front after the last swap.
    EXPECT_EQ(draws_, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 1}}));
    EXPECT_EQ(store->GetBulletBubble(1)[0], "a") << "the stored set is not shuffled";
}

TEST_F(DataManagerTest, SpecialGuestDelaysAreDrawnFromTheirMinuteRange) {
    Table("Customer", R"([{"Group": 300, "SkillVal": "3,5"}, {"Group": 400, "SkillVal": "9,2"},
                          {"Group": 600, "SkillVal": "x,5"}, {"Group": 700, "SkillVal": "-1"}])");
    auto store = Load();
    // Both ends of "3,5" are possible minutes, so the draw runs from 3 up to but not including 6.
    // The reversed "9,2" is put in order first and becomes 2 up to 10.
    answers_ = {4, 7};
    EXPECT_EQ(store->SpecialCustomerShowTime(300), 4);
    EXPECT_EQ(store->SpecialCustomerShowTime(400), 7);
    EXPECT_EQ(draws_, (std::vector<std::pair<int, int>>{{3, 6}, {2, 10}}));
    // Two whole numbers are required: "x,5" fails on the letter, and "-1" because it holds only
    // one number.
    EXPECT_THROW(store->SpecialCustomerShowTime(600), std::invalid_argument);
    EXPECT_THROW(store->SpecialCustomerShowTime(700), std::invalid_argument);
}

TEST_F(DataManagerTest, OnlyThePostmanHasATripTime) {
    Table("Employee", R"([{"Group": 701, "Level": 0, "SkillVal1": 1, "SkillVal2": 2},
                          {"Group": 701, "Level": 1, "SkillVal1": 0.5, "SkillVal2": 1.5},
                          {"Group": 700, "Level": 1, "SkillVal1": 3, "SkillVal2": 4}])");
    auto store = Load();
    // Groups other than 701 give -1 whether their row exists, as for 700, or not, as for 801. Only
    // for 701 does a missing level throw.
    EXPECT_EQ(store->GetSalesmanTime(700, 1), -1);
    EXPECT_EQ(store->GetSalesmanTime(801, 0), -1);
    EXPECT_FLOAT_EQ(store->GetSalesmanTime(701, 1), 1.5f);
    // A single recorded draw after three calls shows that the other groups ask for no random
    // number. Comparing for equality works because 0.5 and 1.5 are exact in binary.
    EXPECT_EQ(realDraws_, (std::vector<std::pair<float, float>>{{0.5f, 1.5f}}));
    EXPECT_EQ(KeyError([&] { store->GetSalesmanTime(701, 2); }), "group 701 lv 2 not find in Employee.json");
}

TEST_F(DataManagerTest, TodaysDailyTasksFollowTheLoginDays) {
    Table("DailyTasks", R"([{"ID": 1, "DayofNum": 1}, {"ID": 2, "DayofNum": -1}, {"ID": 3, "DayofNum": 3},
                            {"ID": 4, "DayofNum": 0}, {"ID": 99, "DayofNum": 1}])");
    auto store = Load();
    auto ids = [](const std::vector<const DailyTasks*>& rows) {
        std::vector<int> found;
        for (const DailyTasks* row : rows) found.push_back(row->ID);
        return found;
    };
    loginDays_ = 1;
    // A row counts for today when its DayofNum is not -1 and not above the login days, so day 1
    // takes the rows with 1 and 0, and day 3 adds the one with 3. The last row, ID 99, is left out
    // of both lists, while the full list keeps the -1 row.
    EXPECT_EQ(ids(store->GetAllCanUseDailysExLast()), (std::vector<int>{1, 4}));
    loginDays_ = 3;
    EXPECT_EQ(ids(store->GetAllCanUseDailysExLast()), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ids(store->GetAllDailysExLast()), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(DataManagerTest, SmallerLookupsOverRows) {
    Table("Language", R"([{"Key": "key_skill", "English": "{0}% chance of x{1}, {2} stays"}])");
    Table("Customer", R"([{"Group": 1, "UnlockAdorn": "2500,1", "SkillDesc": "key_skill", "SkillVal": "20,3"},
                          {"Group": 2, "UnlockAdorn": "-1", "SkillDesc": "plain {0}", "SkillVal": "-1"}])");
    Table("Spices", R"([{"ID": 1, "Level": 2}, {"ID": 2, "Level": 1}, {"ID": 3, "Level": 2}])");
    Table("Perfume", R"([{"ID": 3, "SpicesID": "1,2,3"}])");
    auto store = Load();
    // The parts of SkillVal fill the placeholders by position: "20,3" gives {0} and {1}, and {2}
    // stays because there is no third part. The argument is the row's position in the file, not
    // its Group.
    EXPECT_EQ(store->GetCustomerSkillDesc(0), "20% chance of x3, {2} stays");
    // "plain {0}" has no Language row, so the key itself serves as the text and is still filled
    // in.
    EXPECT_EQ(store->GetCustomerSkillDesc(1), "plain -1");
    EXPECT_EQ(store->UnlcokNeedAdorn(0), (std::array<int, 2>{2500, 1}));
    // "-1" holds one number where two are needed; position 2 lies past the last row and therefore
    // fails with a different exception.
    EXPECT_THROW(store->UnlcokNeedAdorn(1), std::invalid_argument);
    EXPECT_THROW(store->UnlcokNeedAdorn(2), std::out_of_range);
    // The level has to match exactly: spice 2 with level 1 is not included for level 2, and the
    // others keep their file order.
    ASSERT_EQ(store->GetSpicesBySachetLv(2).size(), 2u);
    EXPECT_EQ(store->GetSpicesBySachetLv(2)[1]->ID, 3);
    EXPECT_TRUE(store->GetSpicesBySachetLv(5).empty());
    EXPECT_EQ(store->GetNeedSpices(3), "1,2,3");
}

TEST_F(DataManagerTest, ALookupWithoutItsServiceIsAWiringError) {
    // The row has to exist, or the call could end with the unknown-key error instead of reaching
    // the absent service.
    Table("Customer", R"([{"Group": 300, "SkillVal": "3,5"}])");
    auto store = std::make_unique<DataManager>(
        [this](const std::string& path) -> std::optional<std::string> { return files_.at(path); });
    // SetServices is not called here. An empty std::function would throw std::bad_function_call,
    // which is no logic_error, so the store has to check for the service itself.
    EXPECT_THROW(store->GetLanguageTxt("key"), std::logic_error);
    EXPECT_THROW(store->SpecialCustomerShowTime(300), std::logic_error);
    EXPECT_THROW(store->GetAllCanUseDailysExLast(), std::logic_error);
}

}  // namespace
}  // namespace Vexel
