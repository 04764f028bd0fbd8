/*
 * Plays tap scripts through the headless runner and checks what the runs leave behind: the exit
 * code, the error text and the JSON report. One parameterized suite plays the repository's scripts
 * to their end, and another writes short scripts that must stop at a known line. The single tests
 * look closer at one run, and two of them reopen the save database afterwards to see what was
 * stored. All of it is compiled only when SALON_HEADLESS_BINARY is defined.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/GameSession.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessRun.h"
#include "support/TempDir.h"

#ifdef SALON_HEADLESS_BINARY
namespace {

using testsupport::Headless;
using testsupport::RunResult;

std::string ScriptFile(const std::string& name) { return std::string(SALON_TEST_SCRIPTS_DIR) + "/" + name; }

// Rows are brace-initialised in this field order. The options come last and have a default, so a
// row without any can stop at the line count.
struct ScriptRun {
    std::string script;  // in tests/scripts/
    std::string scenario;  // none: a new game from an empty save
    // Must equal the report's scriptLines exactly, so adding or removing a command in a script
    // means changing its number here.
    int lines;
    std::string options = "";  // more options of the runner
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ScriptRun. Failure messages then name the script instead of dumping the bytes of the struct.
void PrintTo(const ScriptRun& run, std::ostream* out) { *out << run.script; }

class ScriptsOfTheRepository : public ::testing::TestWithParam<ScriptRun> {};

TEST_P(ScriptsOfTheRepository, PlayToTheEndInTheHeadlessRunner) {
    const ScriptRun& c = GetParam();
    // The trailing space keeps the option apart from --seed. An empty scenario drops the option
    // altogether rather than passing an empty name.
    const std::string scenario = c.scenario.empty() ? "" : "--scenario " + c.scenario + " ";
    const RunResult run = Headless(scenario + "--seed 1 " + c.options + " --script " + ScriptFile(c.script));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // A key missing from the report reads as -1, which equals neither a line count nor zero
    // errors, so an incomplete report fails the check.
    EXPECT_EQ(run.report.value("scriptLines", -1), c.lines) << run.report.dump();
    EXPECT_EQ(run.report.value("errors", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptsOfTheRepository,
                         ::testing::Values(ScriptRun{"first-chair-haircut.txt", "first-chair", 10},
                                           ScriptRun{"settings-language-sound.txt", "first-chair", 41},
                                           ScriptRun{"shield-takes-the-taps.txt", "first-chair", 12},
                                           ScriptRun{"settings-pictures.txt", "first-chair", 8},
                                           ScriptRun{"staff-hire-cashier.txt", "hiring", 37},
                                           ScriptRun{"busy-tips.txt", "busy", 17},
                                           ScriptRun{"back-yard-unlock.txt", "back-yard", 24},
                                           ScriptRun{"salon-zoom-pictures.txt", "busy", 8},
                                           ScriptRun{"hud-menus.txt", "first-chair", 21},
                                           ScriptRun{"promotion-round.txt", "first-chair", 16},
                                           ScriptRun{"advert-boost-offer.txt", "popular", 16},
                                           ScriptRun{"promotion-list-pictures.txt", "first-chair", 11},
                                           ScriptRun{"buy-second-chair.txt", "first-chair-savings", 15},
                                           ScriptRun{"research-hairstyle.txt", "first-chair", 43},
                                           ScriptRun{"shop-sign-promotion-finger.txt", "first-chair-savings", 32},
                                           ScriptRun{"debug-panel.txt", "first-chair", 24, "--debug"},
                                           ScriptRun{"tutorial-pictures.txt", "", 37}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs each to be unique. The extension and the hyphens
                             // therefore go: "busy-tips.txt" becomes "busytips".
                             std::string name = info.param.script.substr(0, info.param.script.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

// The failing scripts below end on 200 silver in the same scenario, so 220 means a gain of 20 with
// one coin collected. At 60 frames a second the script's 24.2 s make 1452 frames, and the count
// must be higher because loading takes frames too.
TEST(ScriptRuns, TheHaircutScriptEarnsTheCoinAndStartsInTheSalon) {
    const RunResult run = Headless("--scenario first-chair --seed 1 --script " + ScriptFile("first-chair-haircut.txt"));
    EXPECT_EQ(run.report["silver"], 220);
    EXPECT_EQ(run.report["coinsCollected"], 1);
    EXPECT_EQ(run.report["scene"], "Main");
    // The script's 24.2 s of game time come after the loading screen.
    EXPECT_GT(run.report["frames"].get<int>(), int(24.2 * 60));
}

// The debug panel's silver and its decoration level, stopped at the last row, reach the save.
TEST(ScriptRuns, TheDebugScriptAddsSilverAndSetsTheLastLevel) {
    const RunResult run =
        Headless("--scenario first-chair --seed 1 --debug --script " + ScriptFile("debug-panel.txt"));
    // Stops the test before the report is indexed: the run is const, and the const operator[] of
    // nlohmann::json needs the key to exist.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.report["silver"], 700);
    EXPECT_EQ(run.report["adornLevels"]["200"], 9);
    // Windows are listed in the order they came up, repeats included, so DebugPanel counts again
    // when it returns after NewFuncPanel.
    const nlohmann::json shown = {"DebugPanel", "NewFuncPanel", "DebugPanel"};
    EXPECT_EQ(run.report["windowsShown"], shown);
}

// Without debug mode the HUD has no debug button to tap.
TEST(ScriptRuns, WithoutDebugModeTheDebugScriptFindsNoButton) {
    // Apart from --debug this is the command of the test above, so the missing option alone
    // accounts for the different outcome.
    const RunResult run = Headless("--scenario first-chair --seed 1 --script " + ScriptFile("debug-panel.txt"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("debug-panel.txt:4: tap MenuPanel/Debug"), std::string::npos) << run.errors;
    EXPECT_EQ(run.report["windowsShown"], nlohmann::json::array());
}

// The sound is on in the first-chair save; the script turns it off and leaves the language English.
TEST(ScriptRuns, TheSettingsScriptSavesTheSoundOffAndShowsEachWindowInTurn) {
    // Declared before the store, so the folder is destroyed after the database inside it has been
    // closed.
    testsupport::TempDir save;
    const RunResult run = Headless("--scenario first-chair --seed 1 --save " + save.path().string() + " --script " +
                                   ScriptFile("settings-language-sound.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto store = platform::SqlitePreferenceStore::Open(save.path() / Vexel::GameSession::SaveFileName);
    EXPECT_EQ(store->GetString("Sound"), "True");
    EXPECT_EQ(store->GetInt("Language"), 10);
    // The settings come back from the stack when the back key closes the language list.
    const nlohmann::json shown = {"SettingPanel", "SettingPanel_2", "SettingPanel_3", "SettingPanel", "SettingPanel_2",
                                  "SettingPanel_3", "SettingPanel", "SettingPanel_2", "SettingPanel"};
    EXPECT_EQ(run.report["windowsShown"], shown);
    EXPECT_EQ(run.report["openWindows"], nlohmann::json::array());
}

// The back yard is bought through its lock and its window; the flag is saved, the price paid once.
TEST(ScriptRuns, TheBackYardScriptSavesTheOpenBackYard) {
    testsupport::TempDir save;
    const RunResult run = Headless("--scenario back-yard --seed 1 --save " + save.path().string() + " --script " +
                                   ScriptFile("back-yard-unlock.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto store = platform::SqlitePreferenceStore::Open(save.path() / Vexel::GameSession::SaveFileName);
    // Flags are stored as the words True and False, not as numbers, so they are read with
    // GetString.
    EXPECT_EQ(store->GetString("TherapeuticCentre"), "True");
    EXPECT_EQ(store->GetString("PerfumeResearchCentre", "False"), "False");
    EXPECT_EQ(run.report["silver"], 5000);
    EXPECT_EQ(run.report["openWindows"], nlohmann::json::array({"NewFuncPanel_2"}));
}

struct FailingScript {
    std::string name;
    std::string text;
    // The test puts the script's path and a colon in front, which is why each message begins with
    // a line number.
    std::string message;  // from the line's number on
    int lines;
};

void PrintTo(const FailingScript& c, std::ostream* out) { *out << c.name; }

// Where a bubble floats depends on every random draw before it, so the messages are compared without
// their screen points.
std::string WithoutPoints(const std::string& text) {
    // Turns "a tap at (512, -8) to reach" into "a tap at (x, y) to reach" and leaves "(interface)"
    // as it is. A bracket that is never closed is copied like other text.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '(' ? text.find(')', i) : std::string::npos;
        const std::string inside = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
        // A point needs a comma followed by a space and otherwise holds only digits, minus signs,
        // commas and spaces. A decimal point or a letter inside the brackets keeps the text
        // unchanged.
        const bool point = inside.find(", ") != std::string::npos &&
                           inside.find_first_not_of("-0123456789, ") == std::string::npos;
        out += point ? "(x, y)" : text.substr(i, 1);
        // Moves to the closing bracket, and the loop's own increment then steps past it.
        if (point) i = close;
    }
    return out;
}

class FailingScripts : public ::testing::TestWithParam<FailingScript> {};

// The run stops at the failing line: the taps after it never come, and the report says how far it went.
TEST_P(FailingScripts, StopTheRunWithExitCodeOneAndAMessageNamingTheLine) {
    const FailingScript& c = GetParam();
    testsupport::TempDir folder;
    const std::string script = (folder.path() / "play.txt").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // runner opens it. The two added commands would collect a coin if the run went on, and the
    // silver check below would then no longer find 200.
    std::ofstream(script) << c.text << "wait 12\ntap Coin\n";
    const RunResult run = Headless("--scenario first-chair --seed 1 --script " + script);
    EXPECT_EQ(run.exitCode, 1);
    // Only the runner's text is rewritten, since the expected messages already contain "(x, y)".
    EXPECT_NE(WithoutPoints(run.errors).find(script + ":" + c.message), std::string::npos) << run.errors;
    EXPECT_EQ(run.report["scriptLines"], c.lines);
    EXPECT_EQ(run.report["silver"], 200);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FailingScripts,
    ::testing::Values(
        FailingScript{"NothingTakesTheTap", "wait 12\n# the chair itself takes no taps\ntap Barber/Chair200\n",
                      "3: tap Barber/Chair200: expected a tap at (x, y) to reach \"Barber/Chair200\", found "
                      "nothing that takes a tap there",
                      2},
        FailingScript{"TheShieldTakesTheTap", "wait 12\nopen-window SettingPanel\nwait 0.5\ntap ChoosehairBubble\n",
                      "4: tap ChoosehairBubble: expected a tap at (x, y) to reach "
                      "\"Canvas/SceneUIPanel/ChoosehairBubble\", found \"Canvas/ShieldPanel\" (interface) taking it",
                      4},
        FailingScript{"TheWindowIsNotOpen", "expect-window SettingPanel\n",
                      "1: expect-window SettingPanel: expected the front window SettingPanel, found no window open", 1}),
    [](const auto& info) { return info.param.name; });

// The mistake is on the second line, yet the valid first line is not played either: the script is
// checked as a whole before the game starts.
TEST(ScriptRuns, AScriptWithAMistakeDoesNotStartTheGame) {
    testsupport::TempDir folder;
    const std::string script = (folder.path() / "typo.txt").string();
    std::ofstream(script) << "wait 1\ntapp Coin\n";
    const RunResult run = Headless("--scenario first-chair --script " + script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(script + ":2: tapp Coin: unknown command \"tapp\""), std::string::npos) << run.errors;
    // A run that stops at a failing line still gives a report, while a script that cannot be read
    // gives none.
    EXPECT_FALSE(run.report.is_object());
}

TEST(ScriptRuns, TheScriptDecidesTheLengthOfTheRun) {
    // A script and a frame count together are refused with exit code 2, which tells a bad command
    // line from a failed script's 1.
    EXPECT_EQ(Headless("--script " + ScriptFile("first-chair-haircut.txt") + " --frames 10").exitCode, 2);
}

// A scenario is a name in tests/scenarios/ or a file anywhere, named as a path.
TEST(ScriptRuns, AScenarioFileIsReadFromItsPath) {
    testsupport::TempDir folder;
    const std::string save = (folder.path() / "rich").string();
    // The silver is written as a string here, and the report gives it back as the number 777.
    std::ofstream(save) << R"({"GUIDE": 18, "PlayerSilver": "777", "Adorn": {"200": {"AdornGroup": 200, "AdornLevel": 1}}})";
    // There is no script to end this run, so --seconds sets its length.
    const RunResult run = Headless("--scenario " + save + " --seconds 1 --seed 1");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.report["silver"], 777);
}

}  // namespace
#endif
