#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/HeadlessRun.h"
#include "support/TempDir.h"

#ifdef SALON_HEADLESS_BINARY
namespace {

using testsupport::Headless;
using testsupport::RunResult;

std::string ScriptFile(const std::string& name) { return std::string(SALON_TEST_SCRIPTS_DIR) + "/" + name; }

struct ScriptRun {
    std::string script;  // in tests/scripts/
    std::string scenario;
    int lines;
};

void PrintTo(const ScriptRun& run, std::ostream* out) { *out << run.script; }

class ScriptsOfTheRepository : public ::testing::TestWithParam<ScriptRun> {};

TEST_P(ScriptsOfTheRepository, PlayToTheEndInTheHeadlessRunner) {
    const ScriptRun& c = GetParam();
    const RunResult run = Headless("--scenario " + c.scenario + " --seed 1 --script " + ScriptFile(c.script));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.report.value("scriptLines", -1), c.lines) << run.report.dump();
    EXPECT_EQ(run.report.value("errors", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptsOfTheRepository,
                         ::testing::Values(ScriptRun{"first-chair-haircut.txt", "first-chair", 10}),
                         [](const auto& info) {
                             std::string name = info.param.script.substr(0, info.param.script.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

TEST(ScriptRuns, TheHaircutScriptEarnsTheCoinAndStartsInTheSalon) {
    const RunResult run = Headless("--scenario first-chair --seed 1 --script " + ScriptFile("first-chair-haircut.txt"));
    EXPECT_EQ(run.report["silver"], 220);
    EXPECT_EQ(run.report["coinsCollected"], 1);
    EXPECT_EQ(run.report["scene"], "Main");
    // The script's 24.2 s of game time come after the loading screen.
    EXPECT_GT(run.report["frames"].get<int>(), int(24.2 * 60));
}

// The run stops at the failing line: the coin is never tapped, and the report says how far it went.
TEST(ScriptRuns, AFailedLineStopsTheRunWithExitCodeOneAndAMessageNamingIt) {
    testsupport::TempDir folder;
    const std::string script = (folder.path() / "chair.txt").string();
    std::ofstream(script) << "wait 12\n# the chair itself takes no taps\ntap Barber/Chair200\nwait 12\ntap Coin\n";
    const RunResult run = Headless("--scenario first-chair --seed 1 --script " + script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(script + ":3: tap Barber/Chair200: expected a tap at "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("to reach \"Barber/Chair200\", found nothing that takes a tap there"), std::string::npos);
    EXPECT_EQ(run.report["scriptLines"], 2);
    EXPECT_EQ(run.report["silver"], 200);
    EXPECT_EQ(run.report["windowsShown"], nlohmann::json::array());
    EXPECT_EQ(run.report["openWindows"], nlohmann::json::array());
}

TEST(ScriptRuns, AScriptWithAMistakeDoesNotStartTheGame) {
    testsupport::TempDir folder;
    const std::string script = (folder.path() / "typo.txt").string();
    std::ofstream(script) << "wait 1\ntapp Coin\n";
    const RunResult run = Headless("--scenario first-chair --script " + script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(script + ":2: tapp Coin: unknown command \"tapp\""), std::string::npos) << run.errors;
    EXPECT_FALSE(run.report.is_object());
}

TEST(ScriptRuns, TheScriptDecidesTheLengthOfTheRun) {
    EXPECT_EQ(Headless("--script " + ScriptFile("first-chair-haircut.txt") + " --frames 10").exitCode, 2);
}

// A scenario is a name in tests/scenarios/ or a file anywhere, named as a path.
TEST(ScriptRuns, AScenarioFileIsReadFromItsPath) {
    testsupport::TempDir folder;
    const std::string save = (folder.path() / "rich").string();
    std::ofstream(save) << R"({"GUIDE": 18, "PlayerSilver": "777", "Adorn": {"200": {"AdornGroup": 200, "AdornLevel": 1}}})";
    const RunResult run = Headless("--scenario " + save + " --seconds 1 --seed 1");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.report["silver"], 777);
}

}  // namespace
#endif
