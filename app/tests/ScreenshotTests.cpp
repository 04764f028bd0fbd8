#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "SaveProblemScreen.h"
#include "support/TempDir.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

Picture Load(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!loaded) return {};
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    Picture picture;
    picture.width = argb->w;
    picture.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + argb->w);
    }
    return picture;
}

size_t DistinctColours(const Picture& picture) {
    return std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end()).size();
}

double ShareDiffering(const Picture& a, const Picture& b) {
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return double(differing) / double(a.pixels.size());
}

class ScreenshotTest : public ::testing::Test {
protected:
    Picture Shoot(const std::string& name, int frames) {
        auto file = folder_.path() / name;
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
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_EQ(ShareDiffering(first, second), 0);
}

TEST_F(ScreenshotTest, AReadOnlySaveFolderShowsWhatFailedWhereAndWhatToDoAndExitsWithAnError) {
    const auto save = folder_.path() / "read-only";
    std::filesystem::create_directories(save);
    std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    const auto file = folder_.path() / "cannot-save.png";
    auto run = apptest::RunSalon({"--data", SALON_TEST_DATA_DIR, "--save", save.string(), "--window", "360x640",
                                  "--screenshot", file.string(), "--frames", "3"},
                                 true);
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
        drawn += line;
        EXPECT_LE(line.size(), 60u) << line;
    }
    EXPECT_NE(drawn.find("No room left on the disk."), std::string::npos) << drawn;
    // A long path is cut across lines, never lost.
    std::string joined;
    for (char c : drawn) if (c != ' ') joined += c;
    EXPECT_NE(joined.find("/home/player/.local/share/BeautySalon/preferences.sqlite"), std::string::npos) << drawn;
}

}  // namespace
