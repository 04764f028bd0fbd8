#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Autoplay.h"
#include "DesktopApp.h"
#include "ProgramRun.h"
#include "audio/SoundLog.h"
#include "support/TempDir.h"

using namespace desktop;

namespace {

// A minute of the busy salon in the desktop program, with SDL's dummy sound device, played by the
// runner's patient player (bubbles and coins tapped): every clip the game asked the mixer to play
// has a rendered sound file that the mixer could play, and the sound log says so.
TEST(SoundLogTest, EveryClipPlayedInAMinuteOfTheBusySalonHasASoundFile) {
    testsupport::TempDir folder;
    const std::filesystem::path save = folder.path() / "save";
    const std::string prepare = std::string("'") + SALON_HEADLESS_BINARY + "' --scenario busy --frames 1 --save '" +
                                save.string() + "' >/dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AppOptions options;
    options.data = SALON_TEST_DATA_DIR;
    options.save = save;
    options.window = WindowSize{360, 640};
    options.frames = 3600;
    DesktopApp app(options);
    ASSERT_NE(app.mixer(), nullptr) << "the dummy sound device did not open";
    app.Start();
    Autoplay player;
    for (int frame = 0; frame < 3600; ++frame) {
        app.StepFrames(1);
        player.Play(app.session().engine());
    }
    const std::filesystem::path logFile = folder.path() / "sounds.json";
    WriteSoundLog(*app.mixer(), logFile);
    const nlohmann::json log = nlohmann::json::parse(std::ifstream(logFile));
    std::printf("clips played in a minute of the busy salon:\n%s\n", log.dump(1).c_str());
    EXPECT_TRUE(log.contains("Sounds/Silver")) << "no coin was heard";
    for (const auto& [clip, record] : log.items()) {
        SCOPED_TRACE(clip);
        EXPECT_GT(record["starts"].get<int>(), 0);
#ifdef SALON_SOUNDS_RENDERED
        EXPECT_TRUE(std::filesystem::is_regular_file(record["file"].get<std::string>()));
        EXPECT_TRUE(record["playable"].get<bool>());
#endif
    }
}

TEST(SoundLogTest, TheProgramWritesItsSoundLogAtExit) {
    testsupport::TempDir folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path logFile = folder.path() / "sounds.json";
    auto run = apptest::RunSalon({"--data", SALON_TEST_DATA_DIR, "--save", (folder.path() / "save").string(),
                                  "--window", "360x640", "--frames", "2", "--sound-log", logFile.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::ifstream in(logFile);
    ASSERT_TRUE(in) << run.errors;
    EXPECT_TRUE(nlohmann::json::parse(in).is_object());
}

}  // namespace
