/*
 * Runs the headless game as a separate process with chosen options and checks its exit code and
 * what it prints. Most tests pass their options to Headless and read the parsed report it returns.
 * The two start-up and save failure tests build their own shell command, because they need a
 * prepared folder and the raw output text. Everything is compiled only when SALON_HEADLESS_BINARY
 * is defined.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"
#include "support/TempDir.h"

#ifdef SALON_HEADLESS_BINARY
namespace {

using testsupport::Headless;
using testsupport::RunResult;

struct StepCase {
    // Kept as text so the same digits reach the command line and the test name without a float
    // conversion.
    const char* dt;
    int frames;
    // The first frame only opens the loading scene, so 60 frames at 0.0333 s give 59 steps, and
    // 151 frames at 0.00833 s give 150 / 3 = 50. The expected count stops at 100, where the scene
    // is Main.
    int loadingSteps;
    const char* scene;
};

class HeadlessLoading : public ::testing::TestWithParam<StepCase> {};

TEST_P(HeadlessLoading, ReportsTheScenesAndTheLoadingStepsAtEachFrameRate) {
    const StepCase& c = GetParam();
    RunResult run = Headless(std::string("--frames ") + std::to_string(c.frames) + " --dt " + c.dt);
    ASSERT_EQ(run.exitCode, 0);
    // Indexing a json string or number by key throws, so the test ends here unless the report is
    // an object.
    ASSERT_TRUE(run.report.is_object());
    EXPECT_EQ(run.report["frames"], c.frames);
    EXPECT_EQ(run.report["loadingSteps"], c.loadingSteps);
    EXPECT_EQ(run.report["scene"], c.scene);
    EXPECT_EQ(run.report["scenes"][0], "Start");
    EXPECT_EQ(run.report["scenes"][1], "Loading");
}

// The loading scene opens at the end of the first frame; after that a step needs more than 0.02 s:
// two frames at 60 fps, one at 30 fps, three at 120 fps.
INSTANTIATE_TEST_SUITE_P(FrameRates, HeadlessLoading,
                         ::testing::Values(StepCase{"0.0166667", 300, 100, "Main"}, StepCase{"0.0333", 300, 100, "Main"},
                                           StepCase{"0.0333", 60, 59, "Loading"},
                                           StepCase{"0.00833", 151, 50, "Loading"},
                                           StepCase{"0.00833", 400, 100, "Main"}),
                         [](const auto& info) {
                             std::string dt = info.param.dt;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "0.0333" with 60 frames becomes "dt00333_frames60". The
                             // frame count keeps cases with the same dt apart.
                             std::erase(dt, '.');
                             return "dt" + dt + "_frames" + std::to_string(info.param.frames);
                         });

TEST(HeadlessRunner, AMissingTableStopsStartUpWithItsMessageAndFails) {
    testsupport::TempDir copy;
    std::filesystem::copy(SALON_TEST_DATA_DIR, copy.path(), std::filesystem::copy_options::recursive);
    // The table is deleted from a copy, so the data the other tests read stays whole.
    std::filesystem::remove(copy.path() / "Datas" / "Letter.json");
    // popen captures standard output alone; the redirect adds the error text to it.
    const std::string command = std::string(SALON_HEADLESS_BINARY) + " --frames 5 --data " + copy.path().string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
    EXPECT_NE(WEXITSTATUS(pclose(pipe)), 0);
    EXPECT_NE(output.find("'Letter'not found"), std::string::npos) << output;
    // The list closes right after Start: the run ended before the loading scene opened.
    EXPECT_NE(output.find("\"scenes\":[\"Start\"]"), std::string::npos) << output;
}

TEST(HeadlessRunner, ASaveThatCannotBeWrittenIsPrintedAndFailsTheRun) {
    testsupport::TempDir folder;
    const std::filesystem::path save = folder.path() / "read-only";
    std::filesystem::create_directories(save);
    // Without the write bit no file can be created in the folder.
    std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root passes over file modes through these two capabilities alone.
    const std::string asPlainUser = geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search " : "";
    const std::string command = asPlainUser + SALON_HEADLESS_BINARY + " --frames 5 --data " SALON_TEST_DATA_DIR " --save " +
                                save.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    // Write permission returns before the checks, so the folder is not left read-only whatever
    // they find.
    std::filesystem::permissions(save, std::filesystem::perms::owner_all);
    // Exactly 1, so a command the shell cannot find, which exits with 127, does not pass.
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("cannot save"), std::string::npos) << output;
    EXPECT_NE(output.find((save / "preferences.sqlite").string()), std::string::npos) << output;
}

TEST(HeadlessRunner, ReportsTheWalletAndTheLoginDayOfAFreshGameAtAnyClock) {
    RunResult run = Headless("--frames 5 --set-clock 2030-12-31T23:59:30");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.report["silver"], 200);
    EXPECT_EQ(run.report["gold"], 0);
    EXPECT_EQ(run.report["prestige"], 0);
    EXPECT_EQ(run.report["loginDay"], 1);
    // This has the form of a date, but February has no 30th day.
    EXPECT_EQ(Headless("--frames 5 --set-clock 2030-02-30T10:00:00").exitCode, 2);
    EXPECT_EQ(Headless("--frames 5 --set-clock tomorrow").exitCode, 2);
}

TEST(HeadlessRunner, SecondsAreGameTimeAndBadOptionsFail) {
    RunResult run = Headless("--seconds 1 --dt 0.1");
    // 1 s of game time at 0.1 s a frame makes 10 frames.
    EXPECT_EQ(run.report["frames"], 10);
    EXPECT_NE(Headless("--frames many").exitCode, 0);
    EXPECT_NE(Headless("--bogus").exitCode, 0);
}

}  // namespace
#endif
