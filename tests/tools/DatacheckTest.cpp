/*
 * Runs the datacheck program on tables made in code and compares its exit code and report with the
 * fault put in. ValidContent() builds tables that pass, a test changes one detail, and Check()
 * writes everything to a temporary folder, runs the program and returns what it printed. Many
 * expected lines name a row number, so the order in which ValidContent() adds rows is part of the
 * tests: a row inserted early shifts the numbers that the cases below rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../tools/datacheck/GameTextKeys.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Tables = std::map<std::string, json>;

// The text columns that LanguageRow() fills; the empty cell case shows that a blank one is a
// fault.
const char* const kLanguageColumns[] = {"ChineseSimplified", "English", "ChineseTraditional", "French", "German",
                                        "Spanish",           "Turkish", "Portuguese",         "Russian"};

// Gives one text to all the language columns, so a case can spoil a single cell afterwards.
json LanguageRow(const std::string& key, const std::string& text) {
    json row = {{"Key", key}};
    for (const char* column : kLanguageColumns) row[column] = text;
    return row;
}

// The smallest content that meets everything the game needs of its tables. Every text key field
// uses "key_text".
Tables ValidContent() {
    // "key_text" is Language row 0 and the three dialog keys are rows 1 to 3; the cases for the
    // empty cell and the missing comma address rows 0 and 1 by number.
    Tables t;
    json language = json::array({LanguageRow("key_text", "Text")});
    // These keys hold a dialog's title and message in one text, split at the comma, so the plain
    // "Text" would not pass for them.
    for (const char* key : {"key_unlocktupfa2", "key_unlockxiangshui", "key_unlockdailytask"})
        language.push_back(LanguageRow(key, "Title,Message"));
    // Adds the keys the code itself asks for, from the list in the tool's own header. Keys already
    // present are skipped, which avoids repeated rows and keeps the "Title,Message" texts in
    // force.
    for (const std::string& key : GameTextKeys()) {
        const bool present = std::any_of(language.begin(), language.end(), [&](const json& row) { return row["Key"] == key; });
        if (!present) language.push_back(LanguageRow(key, "Text"));
    }
    t["Language"] = language;

    t["Sound"] = json::array();
    int id = 0;
    // The ids count up with the rows, from 0 for BGM to 9 for Clown, since they must run without
    // gaps. BtnClick is row 1, which the missing sound case renames.
    for (const char* key :
         {"BGM", "BtnClick", "Silver", "Gold", "Cut", "Haircutcompleted", "Rubbish", "putup", "Attack", "Clown"})
        t["Sound"].push_back({{"ID", id++}, {"Key", key}, {"Path", "Sounds/clip"}});
    t["Resource"] = json::array();
    // All three rows carry ID 0: these rows are told apart by their Key.
    for (const char* key : {"Silver", "Gold", "Prestige"})
        t["Resource"].push_back({{"ID", 0}, {"Key", key}, {"Path", "Textures/Icons/coin"}});

    t["Adorn"] = json::array();
    t["BulletBubble"] = json::array();
    // Rows 0 to 10 of the comment sets. Set 10 is at index 8, where the tip desk case erases it,
    // and set 29 is at index 9, the row that the repeated set case is told about.
    for (int set : {1, 2, 3, 4, 5, 6, 7, 8, 10, 29, 600})
        t["BulletBubble"].push_back(
            {{"Odds", set}, {"TargetGroup", set}, {"Dailog1", "a"}, {"Dailog2", "b"}, {"Dailog3", "c"}});
    // Each group adds two rows, level 0 and then level 1, so group 200 takes rows 0 and 1 and
    // group 300 rows 2 and 3. The cases that spoil Adorn use rows 0 and 1.
    for (int group : {200, 300, 800, 2500, 2700, 2800, 2900, 3000, 3500, 3700, 3800, 3900, 4000}) {
        // True for 2700, 2800, 2900 and 3000, whose level 1 rows name item group 100, a group the
        // Product table below contains.
        const bool line = group >= 2700 && group <= 3000;
        // The level 0 row carries the price of unlocking. Its icon path is written with
        // backslashes and that of level 1 with slashes, so both spellings are covered.
        t["Adorn"].push_back({{"Group", group},
                              {"Level", 0},
                              {"Name", "key_text"},
                              {"Description", "key_text"},
                              {"NormalUnlockCost", 100},
                              {"HairClaim", -1},
                              {"LetterClaim", -1},
                              {"ShopType", "1,2"},
                              {"Icon", "Textures\\Adorn\\seat"}});
        t["Adorn"].push_back({{"Group", group},
                              {"Level", 1},
                              {"Name", "key_text"},
                              {"Description", "key_text"},
                              {"HairClaim", -1},
                              {"LetterClaim", -1},
                              {"PrestigeAllVal", 5},
                              {"TipAdditionAllVal", 2},
                              {"ItemGroup", line ? 100 : 0},
                              {"ComingTime", 60},
                              {"Icon", "Textures/Adorn/seat"}});
        // Six of the groups lie in this range (800, 2500, 2700, 2800, 2900 and 3000) and take
        // comment rows 11 to 16.
        if (group > 600 && group < 3401)
            t["BulletBubble"].push_back(
                {{"Odds", group}, {"TargetGroup", group}, {"Dailog1", "a"}, {"Dailog2", "b"}, {"Dailog3", "c"}});
    }
    // Rows that name no set (their groups read the set of their own number) repeat nothing.
    for (int group : {901, 902})
        t["BulletBubble"].push_back(
            {{"Odds", -1}, {"TargetGroup", group}, {"Dailog1", "a"}, {"Dailog2", "b"}, {"Dailog3", "c"}});

    t["Hair"] = json::array();
    // Nine groups of two rows each: group 200 has rows 2 and 3, group 300 rows 4 and 5, group 900
    // rows 16 and 17.
    for (int group = 100; group <= 900; group += 100) {
        t["Hair"].push_back({{"Group", group},
                             {"Level", 0},
                             {"Name", "key_text"},
                             {"Description", "key_text"},
                             {"PrestigeClaim", group == 100 ? -1 : 0},
                             {"LetterClaim", -1},
                             {"AdornClaim", "-1"},
                             {"UnlockCost", 50},
                             {"UnlockCostType", 0}});
        // "200,1" claims Adorn group 200 at level 1, a row that exists above.
        t["Hair"].push_back({{"Group", group},
                             {"Level", 1},
                             {"Name", "key_text"},
                             {"Description", "key_text"},
                             {"LetterClaim", -1},
                             {"AdornClaim", "200,1"},
                             {"UseTime", 5},
                             {"Output", 20}});
    }

    t["Customer"] = json::array();
    // Group 1 comes first and is the one with real claims: Adorn 200 level 1, hairstyle 100 and
    // the choice of hairstyles 100 and 200. The others use -1 for none, so both forms are in the
    // valid content.
    for (int group : {1, 200, 300, 400, 600, 700, 800})
        t["Customer"].push_back({{"Group", group},
                                 {"Name", "key_text"},
                                 {"Description", "key_text"},
                                 {"SkillDesc", "key_text"},
                                 {"UnlockPrestige", -1},
                                 {"UnlockAdorn", group == 1 ? "200,1" : "-1"},
                                 {"UnlockLetter", -1},
                                 {"UnlockHair", group == 1 ? 100 : -1},
                                 {"UnlockAdvertise", -1},
                                 {"HairChose", group == 1 ? "100,200" : "-1"},
                                 {"SkillVal", "3,5"},
                                 {"AppointmentTask", group == 1 ? "Textures/appointment" : ""}});

    t["Employee"] = json::array();
    // The levels of a group follow one another from 0. The checker takes the level from the row's
    // place in its group, so row 1 has to be level 1 of group 300.
    for (int group : {300, 701, 1000})
        for (int level : {0, 1})
            t["Employee"].push_back({{"Group", group},
                                     {"Level", level},
                                     {"Name", "key_text"},
                                     {"SkillDesc", "key_text"},
                                     {"Dialog", "key_text"},
                                     {"Icon", "Textures/Staff/one"},
                                     {"SkillVal1", level == 0 ? 0.0 : 1.5},
                                     {"SkillVal2", 2}});

    // One row names customer group 1 and the other holds "-1", so the list of groups is covered
    // both filled and empty.
    t["Advertise"] = json::array({{{"Level", 1},
                                   {"Name", "key_text"},
                                   {"Describe", "key_text"},
                                   {"NpcRange", "key_text"},
                                   {"ClickNum", 5},
                                   {"CdTime", 300},
                                   {"NPC", "1"},
                                   {"PrestigeClaim", 0}},
                                  {{"Level", 2},
                                   {"Name", "key_text"},
                                   {"Describe", "key_text"},
                                   {"NpcRange", "key_text"},
                                   {"ClickNum", 8},
                                   {"CdTime", 600},
                                   {"NPC", "-1"},
                                   {"PrestigeClaim", 80}}});

    t["Achieve"] = json::array();
    // Two goals for each of these sixteen groups. Group 1300 is left out here and added below with
    // a single row, because it also needs OtherGroup.
    for (int group : {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1400, 1500, 1600, 1700})
        for (int task : {10, 100})
            t["Achieve"].push_back({{"Group", group}, {"Description", "key_text"}, {"Task", task}, {"TaskType", 1}});
    t["Achieve"].push_back(
        {{"Group", 1300}, {"Description", "key_text"}, {"Task", 1}, {"TaskType", 13}, {"OtherGroup", 200}});

    t["DailyTasks"] = json::array();
    // Row 0 is tied to customer group 1 and row 5 has a target type of its own; the rows between
    // are alike.
    for (int n = 0; n < 6; ++n)
        t["DailyTasks"].push_back({{"ID", n},
                                   {"Description", "key_text"},
                                   {"Npc", n == 0 ? 1 : -1},
                                   {"Target", 5},
                                   {"TargetType", n == 5 ? 0 : 7},
                                   {"DayofNum", 1}});

    t["MainTask"] = json::array();
    // IDs 0 to 58, in row order. Most rows take the default goal "200,1", an Adorn row that
    // exists; the case that changes row 5 to "200,7" depends on row 5 keeping the default type.
    for (int n = 0; n < 59; ++n) {
        std::string type = "1", goal = "200,1";
        // The comma joins both assignments into one statement, so the type and the goal change
        // together under the if.
        if (n == 41) type = "4", goal = "1000,1";
        if (n == 49) type = "7", goal = "0,1";
        if (n == 58) type = "7", goal = "1,1";
        if (n == 3) type = "3", goal = "10";
        t["MainTask"].push_back({{"ID", n},
                                 {"Name", "key_text"},
                                 {"Description", "key_text"},
                                 {"Tag", "key_text"},
                                 {"Finished", goal},
                                 {"FinishedType", type}});
    }

    t["NPCBubble"] = json::array({{{"Group", -1}, {"Dialog", "Nice!"}, {"Odds", 0}, {"Probability", 30}}});
    t["EmployeeBubble"] = json::array({{{"Group", 300}, {"Dialog", "Hi"}, {"Odds", 3}, {"Probability", 30}}});

    t["Advertising"] = json::array();
    // Twelve rows, two levels for each of six groups. Group 100 has a Rate of two numbers and the
    // others a single one, and the last level has 0 in LvUpdate.
    for (int group = 100; group <= 600; group += 100)
        for (int level : {1, 2})
            t["Advertising"].push_back({{"Group", group},
                                        {"Level", level},
                                        {"Name", "key_text"},
                                        {"Description1", "key_text"},
                                        {"Description2", "-1"},
                                        {"Description3", "key_text"},
                                        {"Percent", "3,4"},
                                        {"Rate", group == 100 ? "1,2" : "2"},
                                        {"WorkTime", 600},
                                        {"AddTime", 5},
                                        {"LvUpdate", level == 2 ? 0 : 3}});

    // Belongs to customer group 1, the one group whose AppointmentTask picture is filled in above.
    // The case of an id used twice appends a copy of this row.
    t["AppointmentTask"] = json::array({{{"ID", 1},
                                         {"Group", 1},
                                         {"Name", "key_text"},
                                         {"InfoBegin", "key_text"},
                                         {"InfoGet", "key_text"},
                                         {"InfoFinish", "key_text"},
                                         {"TimeHour", 2}}});

    // Group 100 is what the four Adorn lines and the letter refer to.
    t["Product"] =
        json::array({{{"Group", 100}, {"Level", 1}, {"Name", "key_text"}, {"UseNum", 3}, {"CurrencyType", -1}},
                     {{"Group", 2000}, {"Level", 1}, {"Name", "key_text"}, {"CurrencyType", 0}}});
    for (int group : {1001, 1002, 1003, 1004})
        t["Product"].push_back(
            {{"Group", group}, {"Level", -1}, {"Name", "key_text"}, {"MinusTime", 60}, {"CurrencyType", -1}});

    t["UnlockFunc"] = json::array({{{"ID", 0}, {"UnlockClaimType", "0"}, {"UnlockClaim", "150"}},
                                   {{"ID", 1}, {"UnlockClaimType", "0"}, {"UnlockClaim", "400"}}});
    // The claim names Product groups 100 and 1001, both present. Type 1 lets the letter be kept,
    // so that other tables may claim it; a case below turns it into type 0.
    t["Letter"] = json::array({{{"ID", 1},
                                {"Type", 1},
                                {"Name", "key_text"},
                                {"Description", "key_text"},
                                {"ProductClaim1", "100,100,1001"},
                                {"ProductClaim2", "-1"}}});

    t["Perfume"] = json::array();
    // Recipes 0 and 1 use the same three spices in opposite order and count as different, while
    // the "-1" of the other 47 rows may repeat.
    for (int n = 0; n <= 48; ++n)
        t["Perfume"].push_back({{"ID", n},
                                {"Name", "key_text"},
                                {"Description", "key_text"},
                                {"Quality", 1},
                                {"SpicesID", n == 0   ? "0,1,2"
                                             : n == 1 ? "2,1,0"
                                                      : "-1"}});
    t["Spices"] = json::array();
    // IDs 0 to 2 are the spices that the two recipes name. Three times 33.34 makes 100.02, so the
    // odds need not add up to exactly 100.
    for (int n = 0; n < 3; ++n)
        t["Spices"].push_back(
            {{"ID", n}, {"Name", "key_text"}, {"Description", "key_text"}, {"Level", 1}, {"Odd", 33.34}});
    // The bags have to fill a play of 12: 5 silver, 3 gold, 3 empty and at least 1 with spices.
    t["Sachet"] =
        json::array({{{"Level", 1}, {"NumSilver", 5}, {"NumGold", 3}, {"EmptyItem", 3}, {"NumSpicesMin", 1}}});
    return t;
}

struct CheckerRun {
    // Is -1 when the program did not exit normally, so a crash cannot be mistaken for the 1 of a
    // reported fault.
    int exitCode;
    std::string output;
};

// Other files of a data folder: path under the folder -> text.
using Files = std::map<std::string, std::string>;

// The one clip every Sound row of the valid content names, declared and with its phrase.
Files ValidSounds() {
    // The declared 0.5 seconds and the phrase's length of 0.5 have to agree. The key is the path
    // that the Sound rows carry, without an ending.
    return {{"Sounds/clips.json", R"({"Sounds/clip": 0.5})"},
            {"Sounds/clip.phrase.json", R"({"tempo": 120, "length": 0.5, "parts": [{"notes": [[0, 1, 60, 100]]}]})"}};
}

// Writes the tables (or the raw texts) and the files into a fresh data folder and runs the checker on it.
CheckerRun Check(const Tables& tables, const std::map<std::string, std::string>& raw = {},
                 const Files& files = ValidSounds(),
                 const std::function<void(const std::filesystem::path& datas)>& prepare = {}) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    // Calls within one process share the name, so the folder is emptied before use.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("datacheck-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Datas");
    for (const auto& [name, rows] : tables) std::ofstream(root / "Datas" / (name + ".json")) << rows.dump(2);
    // Written after the tables, so a raw text replaces a table of the same name; this is how text
    // that is not valid JSON gets in.
    for (const auto& [name, text] : raw) std::ofstream(root / "Datas" / (name + ".json")) << text;
    for (const auto& [path, text] : files) {
        // The paths may lead into folders that do not exist yet, such as Prefabs/UI, and an output
        // stream does not create them.
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // Runs last, for what cannot be written as text, such as a named pipe in place of a table.
    if (prepare) prepare(root / "Datas");
    // No --art is passed, and the icons named in the tables have no files here; these tests are
    // about the tables, sounds, scenes and templates.
    const std::string command = std::string(SALON_DATACHECK_BINARY) + " --data '" + root.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    // Drains the output to its end before pclose(), so a long report cannot leave the program
    // stuck on a full pipe.
    for (size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    std::filesystem::remove_all(root);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The baseline for the cases below: as the unspoiled content gives no message at all, a reported
// line must come from the change a case makes.
TEST(DatacheckTest, ContentThatMeetsEveryNeedPasses) {
    const CheckerRun run = Check(ValidContent());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "datacheck: ok\n");
}

TEST(DatacheckTest, EachFaultIsReportedAtItsRowAndField) {
    // A name for failure messages, the change to make, and the full line expected in the report.
    struct Case {
        const char* what;
        std::function<void(Tables&)> spoil;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"repeated comment set",
         [](Tables& t) {
             // The valid content ends at comment row 18, so this one is row 19; its Odds repeat
             // those of row 9.
             t["BulletBubble"].push_back({{"Odds", 29}});
         },
         "BulletBubble row 19 field Odds: repeats 29 of row 9"},
        {"comment set of the tip desk missing", [](Tables& t) { t["BulletBubble"].erase(8); },
         "BulletBubble row - field Odds: no comment set 10, which the tip desk filling up shows"},
        {"claim on a missing level", [](Tables& t) { t["Hair"][3]["AdornClaim"] = "2500,9"; },
         "Hair row 3 field AdornClaim: claims Adorn group 2500 level 9, which has no row"},
        {"claim written with a point", [](Tables& t) { t["Customer"][0]["UnlockAdorn"] = "200.1"; },
         "Customer row 0 field UnlockAdorn: \"200.1\" is neither \"-1\" nor \"group,level\""},
        {"claim on a missing group", [](Tables& t) { t["Adorn"][1]["HairClaim"] = 1000; },
         "Adorn row 1 field HairClaim: no Hair row with Group 1000 (-1 means none)"},
        {"text key without a row", [](Tables& t) { t["Adorn"][0]["Name"] = "key_missing"; },
         "Adorn row 0 field Name: text key \"key_missing\" has no Language row"},
        {"gap in the sound ids", [](Tables& t) { t["Sound"][9]["ID"] = 12; },
         "Sound row 9 field ID: id 12 is outside 0 to 9: the ids index an array and must run from 0 without gaps"},
        {"appointment id used twice", [](Tables& t) { t["AppointmentTask"].push_back(t["AppointmentTask"][0]); },
         "AppointmentTask row 1 field ID: repeats 1 of row 0"},
        {"level out of place", [](Tables& t) { t["Employee"][1]["Level"] = 2; },
         "Employee row 1 field Level: is 2 but the row is level 1 of group 300"},
        {"missing sound", [](Tables& t) { t["Sound"][1]["Key"] = "Click"; },
         "Sound row - field Key: no row with Key \"BtnClick\""},
        {"dialog text without its comma", [](Tables& t) { t["Language"][1]["French"] = "Titre message"; },
         "Language row 1 field French: key_unlocktupfa2 is a dialog's \"title,message\" and needs exactly one ASCII "
         "comma"},
        {"empty cell", [](Tables& t) { t["Language"][0]["Russian"] = ""; },
         "Language row 0 field Russian: is \"\"; it must be filled in"},
        {"main task goal on a missing row", [](Tables& t) { t["MainTask"][5]["Finished"] = "200,7"; },
         "MainTask row 5 field Finished: \"200,7\" names Adorn group 200 level 7, which has no row"},
        {"letter that is never kept",
         [](Tables& t) {
             // Two changes are needed: the letter becomes one that is never kept, and Hair row 4
             // (group 300, level 0) claims it. The fault is reported at the claim, not at the
             // letter.
             t["Letter"][0]["Type"] = 0;
             t["Hair"][4]["LetterClaim"] = 1;
         },
         "Hair row 4 field LetterClaim: Letter ID 1 is not a letter of Type 1 or 2 (Type 0 letters are never kept, so "
         "the claim could never be met)"},
        {"hairstyle groups with a gap",
         [](Tables& t) {
             // Both rows of group 900 move to 1000, so the group stays whole with its two levels
             // and the gap at 900 is what remains to report.
             t["Hair"][16]["Group"] = 1000;
             t["Hair"][17]["Group"] = 1000;
         },
         "Hair row - field Group: no hairstyle group 900: the groups index the hairstyle pictures and must run 100, "
         "200, ... without gaps"},
        {"tutorial chair too dear", [](Tables& t) { t["Adorn"][0]["NormalUnlockCost"] = 250; },
         "Adorn row 0 field NormalUnlockCost: is 250; the tutorial's first chair must cost 1 to 200 silver, of the 200 "
         "a new game has"},
        {"recipe used twice", [](Tables& t) { t["Perfume"][1]["SpicesID"] = "0,1,2"; },
         "Perfume row 1 field SpicesID: repeats \"0,1,2\" of row 0"},
        {"path out of the data", [](Tables& t) { t["Resource"][0]["Path"] = "../../etc/passwd"; },
         "Resource row 0 field Path: path \"../../etc/passwd\" leaves the packaged data"},
        {"too few lucky bags", [](Tables& t) { t["Sachet"][0]["EmptyItem"] = 1; },
         "Sachet row 0 field NumSpicesMin: with the silver, gold and empty bags makes 10 bags; a play shows 12"},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh content, so its row numbers and faults do not depend on the
        // cases before it.
        Tables tables = ValidContent();
        c.spoil(tables);
        const CheckerRun run = Check(tables);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        // The line must be complete up to its line break, but others may surround it, since one
        // change can break more than one rule.
        EXPECT_NE(run.output.find(std::string(c.line) + "\n"), std::string::npos) << c.what << ":\n" << run.output;
    }
}

// The valid content's sounds, with a scene and a template that the game builds as they are.
Files SoundScenes() {
    // Adds one scene with a nested object and one template to the valid sounds, which have to stay
    // because the Sound table still names the clip.
    Files files = ValidSounds();
    files["Scenes/Main.json"] = R"({"objects": [{"name": "Room", "components": [{"type": "Tips"}],
                                  "children": [{"name": "Badge", "components": [{"type": "Image"}]}]}]})";
    files["Prefabs/UI/Badge.json"] = R"({"name": "Badge", "components": [{"type": "Image"}]})";
    return files;
}

TEST(DatacheckTest, ScenesAndTemplatesAreBuiltAsTheGameBuildsThem) {
    // The untouched scene and template pass first, so that the failures below come from the
    // replaced text.
    EXPECT_EQ(Check(ValidContent(), {}, SoundScenes()).output, "datacheck: ok\n");
    struct Case {
        const char* what;
        std::string path;
        std::string text;
        const char* line;
    };
    // A path already in SoundScenes() is replaced, as with Main.json and Badge.json; Loading.json
    // and Guest.json are added. The messages give the object by its path in the tree, for example
    // 'Bar/Fill' for a child of Bar.
    const std::vector<Case> cases = {
        {"unknown field in a scene", "Scenes/Main.json",
         R"({"objects": [{"name": "Room", "components": [{"type": "Tips", "colour": 1}]}]})",
         "Scenes/Main.json: object 'Room' component 'Tips': unknown field(s) 'colour'"},
        {"unknown component type in a scene", "Scenes/Loading.json",
         R"({"objects": [{"name": "Bar", "children": [{"name": "Fill", "components": [{"type": "Slidr"}]}]}]})",
         "Scenes/Loading.json: object 'Bar/Fill': unknown component type 'Slidr'"},
        {"missing picture in a template", "Prefabs/UI/Badge.json",
         R"({"name": "Badge", "children": [{"name": "Icon", "components": [{"type": "Image", "sprite": "Textures/UI/Nothing"}]}]})",
         "Prefabs/UI/Badge.json: object 'Badge/Icon' component 'Image': field 'sprite': no resource at 'Textures/UI/Nothing'"},
        {"template that is no JSON", "Prefabs/Guests/Guest.json", R"({"name": )",
         "Prefabs/Guests/Guest.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        Files files = SoundScenes();
        files[c.path] = c.text;
        const CheckerRun run = Check(ValidContent(), {}, files);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_NE(run.output.find(std::string(c.line) + "\n"), std::string::npos) << c.what << ":\n" << run.output;
    }
}

// Three tables fail in different ways: Letter has no file, Spices is malformed and Sachet has a
// text where a number belongs. The fault in Adorn proves that the rules for the other tables still
// ran.
TEST(DatacheckTest, TablesThatDoNotLoadAreReportedAndTheRestStillChecked) {
    Tables tables = ValidContent();
    tables.erase("Letter");
    tables["Adorn"][0]["Name"] = "key_missing";
    const CheckerRun run =
        Check(tables, {{"Spices", "[{\"ID\": 0,\n \"Level\": 1,,}]"}, {"Sachet", R"([{"Level": "1x"}])"}});
    EXPECT_EQ(run.exitCode, 1);
    for (const char* line : {"Letter row - field -: 'Letter'not found",
                             "Spices row - field -: malformed JSON at line 2, column 13 (byte 23): ",
                             "Sachet row 0 field Level: text \"1x\" is not a whole number",
                             "Adorn row 0 field Name: text key \"key_missing\" has no Language row"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << " in:\n" << run.output;
}

// The exit code has to be 1, the code for reported faults: a stack overflow on the nested text
// would end the program with another result, and waiting on the pipe would hang the test.
TEST(DatacheckTest, ATableNestedTooDeepOrNotARegularFileIsReportedWithoutCrashingOrWaiting) {
    Tables tables = ValidContent();
    tables.erase("Letter");
    // 100000 nested arrays, properly closed, so depth is the one thing wrong with the text; the
    // limit named in the report is 100.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const CheckerRun run = Check(tables, {{"Spices", deep}}, ValidSounds(), [](const std::filesystem::path& datas) {
        // Opening a named pipe to read normally waits for a writer, and none ever comes here. The
        // Letter table was erased above, so the name is free for mkfifo(). The lambda returns
        // nothing, as ASSERT_EQ requires.
        ASSERT_EQ(::mkfifo((datas / "Letter.json").c_str(), 0600), 0);
    });
    EXPECT_EQ(run.exitCode, 1);
    for (const char* line : {"Letter row - field -: 'Letter'not found", "Spices row - field -: malformed JSON at ",
                             "nesting deeper than 100 levels"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << " in:\n" << run.output;
}

// The manifest, the phrase files and the Sound table have to agree, and the cases break each link
// in turn: a clip without a phrase, two lengths that differ, a table row whose clip is not
// declared, and a manifest that is gone.
TEST(DatacheckTest, EverySoundNeedsAPhraseAsLongAsItsDeclaredClip) {
    struct Case {
        const char* what;
        std::function<void(Files&)> spoil;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"no phrase", [](Files& f) { f.erase("Sounds/clip.phrase.json"); },
         "Sounds/clips.json row - field -: Sounds/clip has no phrase Sounds/clip.phrase.json"},
        {"phrase of another length",
         [](Files& f) { f["Sounds/clip.phrase.json"] = R"({"tempo": 120, "length": 0.8, "parts": [{"notes": [[0, 1, 60, 100]]}]})"; },
         "Sounds/clips.json row - field -: Sounds/clip is declared 0.500000 s long but its phrase lasts 0.800000 s"},
        {"phrase that does not render",
         [](Files& f) { f["Sounds/clip.phrase.json"] = R"({"tempo": 120, "length": 0.5, "parts": []})"; },
         "Sounds/clip.phrase.json: phrase needs a list of parts"},
        {"clip of the table not declared", [](Files& f) { f["Sounds/clips.json"] = "{}"; },
         "Sound row 0 field Path: Sounds/clip is not declared in Sounds/clips.json"},
        {"declared clip without a phrase", [](Files& f) { f["Sounds/clips.json"] = R"({"Sounds/clip": 0.5, "Sounds/Other": 1})"; },
         "Sounds/clips.json row - field -: Sounds/Other has no phrase Sounds/Other.phrase.json"},
        {"declared clip out of the data", [](Files& f) { f["Sounds/clips.json"] = R"({"Sounds/clip": 0.5, "../x": 1})"; },
         "Sounds/clips.json row - field -: ../x leaves the data folder"},
        {"no manifest", [](Files& f) { f.erase("Sounds/clips.json"); },
         "Sounds/clips.json row - field -: the sound manifest is missing"},
    };
    for (const Case& c : cases) {
        Files files = ValidSounds();
        c.spoil(files);
        const CheckerRun run = Check(ValidContent(), {}, files);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        // Compared without the line break, so the start of the message is enough and further
        // detail may follow it.
        EXPECT_NE(run.output.find(c.line), std::string::npos) << c.what << ":\n" << run.output;
    }
}

}  // namespace
