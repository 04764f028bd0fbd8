/*
 * Runs the desktop program with options or scripts that make it write pictures, then judges those
 * by their size, their number of distinct colours and the share of pixels that differ between
 * them. There are no stored reference images: pictures are compared with one another, so the
 * limits are coarse. A failed load gives an empty picture, which is why sizes are asserted before
 * pixels are compared. One test draws the save problem screen directly, without starting the
 * program.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "SaveProblemScreen.h"
#include "support/TempDir.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pixels are ARGB values row by row without padding; zero sizes and no pixels mean that the
// file could not be loaded.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

Picture Load(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!loaded) return {};
    // After the conversion each pixel is one 32-bit value, whatever format the file was stored in.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    Picture picture;
    picture.width = argb->w;
    picture.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may be larger than four times the width, so rows are found
        // through a byte pointer and only the visible pixels are copied.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + argb->w);
    }
    return picture;
}

// A flat fill counts as 1 and an empty picture as 0.
size_t DistinctColours(const Picture& picture) {
    return std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end()).size();
}

// Both pictures must have the same size. A picture of 360 x 640 has 230400 pixels, so a share of
// 0.01 is 2304 of them. Two empty pictures give 0 / 0, which is not a number and fails every
// comparison made here.
double ShareDiffering(const Picture& a, const Picture& b) {
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return double(differing) / double(a.pixels.size());
}

class ScreenshotTest : public ::testing::Test {
protected:
    Picture Shoot(const std::string& name, int frames) {
        auto file = folder_.path() / name;
        // Each picture gets a save folder of its own, so a second run in the same test does not
        // continue the game of the first.
        auto run = apptest::RunSalon({"--data", SALON_TEST_DATA_DIR, "--save", (folder_.path() / ("save-" + name)).string(),
                                      "--window", "360x640", "--screenshot", file.string(), "--frames",
                                      std::to_string(frames)});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return Load(file);
    }
    testsupport::TempDir folder_;
};

// The loading screen opens after the first frame and takes about 200 frames; the salon follows.
TEST_F(ScreenshotTest, TheLoadingScreenAndTheSalonAreDrawnAndDiffer) {
    // Frame 60 falls within the loading screen and frame 260 after its end.
    Picture loading = Shoot("loading.png", 60);
    Picture salon = Shoot("salon.png", 260);
    ASSERT_EQ(loading.width, 360);
    ASSERT_EQ(loading.height, 640);
    ASSERT_EQ(salon.width, 360);
    ASSERT_EQ(salon.height, 640);
    // Antialiased text and the bar give the loading screen far more than a flat fill's colours.
    EXPECT_GT(DistinctColours(loading), 20u);
    EXPECT_GT(DistinctColours(salon), 1u);
    EXPECT_GT(ShareDiffering(loading, salon), 0.01);
}

TEST_F(ScreenshotTest, TheSameFrameOfTwoRunsLooksTheSame) {
    Picture first = Shoot("first.png", 40);
    Picture second = Shoot("second.png", 40);
    // Without this check two missing pictures would reach the division by zero pixels.
    ASSERT_FALSE(first.pixels.empty());
    // Not one pixel may differ, so anything on screen that depended on the clock or on chance from
    // run to run would fail here.
    EXPECT_EQ(ShareDiffering(first, second), 0);
}

TEST_F(ScreenshotTest, AReadOnlySaveFolderShowsWhatFailedWhereAndWhatToDoAndExitsWithAnError) {
    const auto save = folder_.path() / "read-only";
    std::filesystem::create_directories(save);
    // The owner may list and enter the folder but not write to it.
    std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    const auto file = folder_.path() / "cannot-save.png";
    // The final true makes the file modes hold for root as well, who could otherwise write to the
    // folder and would never see the problem screen.
    auto run = apptest::RunSalon({"--data", SALON_TEST_DATA_DIR, "--save", save.string(), "--window", "360x640",
                                  "--screenshot", file.string(), "--frames", "3"},
                                 true);
    // Given back before the first ASSERT, which may leave the test early, so that the folder can
    // be cleaned up in either case.
    std::filesystem::permissions(save, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.exitCode, desktop::SaveProblemScreen::ExitCode) << run.errors;
    EXPECT_NE(run.errors.find("cannot save"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(save.string()), std::string::npos) << run.errors;
    const Picture shown = Load(file);
    ASSERT_EQ(shown.width, 360);
    // Lines of antialiased text on a plain ground.
    EXPECT_GT(DistinctColours(shown), 20u);
}

TEST(SaveProblemScreenTest, TheMessageIsDrawnLineByLineWithinTheWindow) {
    desktop::AppOptions options;
    options.window = desktop::WindowSize{360, 640};
    options.frames = 1;
    const std::string path = "/home/player/.local/share/BeautySalon/preferences.sqlite";
    desktop::SaveProblemScreen screen(options, "The game cannot save your progress.\nNo room left on the disk.\nThe save is " + path);
    screen.Draw();
    std::string drawn;
    for (const std::string& line : screen.DrawnLines()) {
        // Lines are joined without a separator, so a path cut between two of them reads on
        // unbroken.
        drawn += line;
        EXPECT_LE(line.size(), 60u) << line;
    }
    EXPECT_NE(drawn.find("No room left on the disk."), std::string::npos) << drawn;
    // A long path is cut across lines, never lost.
    std::string joined;
    // Blanks left at the cuts are dropped; the path has none of its own, so it must appear whole.
    for (char c : drawn) if (c != ' ') joined += c;
    EXPECT_NE(joined.find("/home/player/.local/share/BeautySalon/preferences.sqlite"), std::string::npos) << drawn;
}

// A script's screenshot line in the window: the first guest's haircut under way. The scenario
// plays in a temporary save, so the player's own (in the data folder) is never made.
TEST_F(ScreenshotTest, AScriptTakesItsPicturesInTheWindowAndLeavesThePlayersSaveAlone) {
    // The script names its picture with a relative path, which lands in the folder the program
    // runs in.
    auto run = apptest::RunSalonIn(folder_.path(), {"--data", SALON_TEST_DATA_DIR, "--scenario", "first-chair", "--window",
                                                    "360x640", "--script",
                                                    SALON_TEST_SCRIPTS_DIR "/first-chair-haircut.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    Picture haircut = Load(folder_.path() / "first-chair-haircut.png");
    ASSERT_EQ(haircut.width, 360);
    ASSERT_EQ(haircut.height, 640);
    EXPECT_GT(DistinctColours(haircut), 20u);
    // The folder is also the data folder, so the default save would have appeared here under this
    // name.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "BeautySalon"));
}

// The settings window and the language list in three device languages: every picture has
// something drawn, each window looks different in each language, and the two windows differ.
TEST_F(ScreenshotTest, TheSettingsAndTheLanguageListAreDrawnInTheDevicesLanguage) {
    std::vector<Picture> settings, languages;
    for (const char* language : {"en", "zh-Hant", "ru"}) {
        // The script writes the same two file names in each run, so a shared folder would keep
        // only the last language's pictures.
        const auto folder = folder_.path() / language;
        std::filesystem::create_directory(folder);
        auto run = apptest::RunSalonIn(folder, {"--data", SALON_TEST_DATA_DIR, "--scenario", "first-chair", "--lang",
                                                language, "--window", "360x640", "--script",
                                                SALON_TEST_SCRIPTS_DIR "/settings-pictures.txt"});
        EXPECT_EQ(run.exitCode, 0) << language << ": " << run.errors;
        settings.push_back(Load(folder / "settings.png"));
        languages.push_back(Load(folder / "languages.png"));
        ASSERT_EQ(settings.back().width, 360) << language;
        ASSERT_EQ(languages.back().width, 360) << language;
        EXPECT_GT(DistinctColours(settings.back()), 20u) << language;
        EXPECT_GT(DistinctColours(languages.back()), 20u) << language;
        EXPECT_GT(ShareDiffering(settings.back(), languages.back()), 0.01) << language;
    }
    // Three languages make the pairs 0 and 1, 0 and 2, 1 and 2.
    for (size_t a = 0; a < settings.size(); ++a) {
        for (size_t b = a + 1; b < settings.size(); ++b) {
            // The limit is a tenth of the one between the two windows, about 230 pixels, because a
            // change of language may alter little more than the wording.
            EXPECT_GT(ShareDiffering(settings[a], settings[b]), 0.001) << a << " and " << b;
            EXPECT_GT(ShareDiffering(languages[a], languages[b]), 0.001) << a << " and " << b;
        }
    }
}

// A new game's tutorial: its first dialog, the mask on the first cell of the decoration list and
// the mask on the first coin, each picture drawn and each unlike the others.
TEST_F(ScreenshotTest, TheTutorialsDialogAndItsMasksOnACellAndOnACoinAreDrawn) {
    // No scenario is given and the data folder is empty, so the program starts a new game.
    auto run = apptest::RunSalonIn(folder_.path(), {"--data", SALON_TEST_DATA_DIR, "--window", "360x640", "--script",
                                                    SALON_TEST_SCRIPTS_DIR "/tutorial-pictures.txt"});
    // Asserted, because after a failed run the pictures may not exist.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<Picture> steps;
    for (const char* name : {"tutorial-dialog.png", "tutorial-list-cell.png", "tutorial-coin.png"}) {
        steps.push_back(Load(folder_.path() / name));
        ASSERT_EQ(steps.back().width, 360) << name;
        EXPECT_GT(DistinctColours(steps.back()), 20u) << name;
    }
    for (size_t a = 0; a < steps.size(); ++a)
        for (size_t b = a + 1; b < steps.size(); ++b) EXPECT_GT(ShareDiffering(steps[a], steps[b]), 0.01) << a << " and " << b;
}

TEST_F(ScreenshotTest, AFailedScriptLineEndsTheProgramWithItsMessage) {
    const auto script = folder_.path() / "chair.txt";
    std::ofstream(script) << "# the chair itself takes no taps\ntap Barber/Chair200\nscreenshot never.png\n";
    auto run = apptest::RunSalonIn(folder_.path(), {"--data", SALON_TEST_DATA_DIR, "--scenario", "first-chair",
                                                    "--window", "360x640", "--script", script.string()});
    EXPECT_EQ(run.exitCode, 1);
    // The text is matched only up to the tap's position, so the test does not depend on the exact
    // coordinates.
    EXPECT_NE(run.errors.find("salon: " + script.string() + ":2: tap Barber/Chair200: expected a tap at "),
              std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "never.png"));
}

}  // namespace
