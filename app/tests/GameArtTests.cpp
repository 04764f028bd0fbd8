/*
 * Runs the salon program with its statistics switched on and reads from its output how many
 * placeholders it drew. One test starts from a save path that nothing has written yet, the other
 * from a save that a headless run fills first. Both check the exit code before the count, so a
 * crashed run is reported as such.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "platform/render/EmojiSet.h"
#include "support/TempDir.h"

namespace {

// The packaged game drawn with the emoji set that scripts/art fetches: the frames a player sees
// first (the loading screen and the tutorial's first step) and the busy salon draw no placeholder.
class GameArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::EmojiSet::Open(platform::EmojiSet::DefaultFolder())) {
            GTEST_SKIP() << "no emoji art set in " << platform::EmojiSet::DefaultFolder()
                         << " (scripts/art fetches it; without a network the game draws placeholders)";
        }
    }

    // Gives -1 when the label is absent, so a run that printed no statistics fails the comparison
    // with 0 instead of passing it.
    static long PlaceholdersDrawn(const apptest::ProgramResult& run) {
        const std::string label = "placeholders drawn: ";
        const auto at = run.output.find(label);
        return at == std::string::npos ? -1 : std::stol(run.output.substr(at + label.size()));
    }

    apptest::ProgramResult Run(const std::string& save, int frames) {
        return apptest::RunSalon({"--data", SALON_TEST_DATA_DIR, "--save", save, "--window", "540x960", "--frames",
                                  std::to_string(frames), "--stats"});
    }

    testsupport::TempDir folder_;
};

TEST_F(GameArtTest, AFreshGameDrawsNoPlaceholder) {
    const auto run = Run((folder_.path() / "fresh").string(), 300);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(PlaceholdersDrawn(run), 0) << run.output;
}

TEST_F(GameArtTest, TheBusySalonDrawsNoPlaceholder) {
    const std::string save = (folder_.path() / "busy").string();
    // The single quotes keep a save path with spaces together as one shell word. The output is
    // discarded, so the exit status alone tells whether the preparation worked.
    const std::string prepare = std::string(SALON_HEADLESS_BINARY) + " --data " SALON_TEST_DATA_DIR
                                " --scenario busy --seconds 30 --autoplay --seed 1 --save '" + save + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    const auto run = Run(save, 900);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(PlaceholdersDrawn(run), 0) << run.output;
}

}  // namespace
