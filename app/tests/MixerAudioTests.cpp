/*
 * Drives the sound backend through SDL's dummy driver, so that the tests need no sound hardware.
 * Clips are written as small wave files into a temporary folder and started as numbered voices;
 * what follows is judged by whether the mixer still reports something playing and by what was
 * logged. The last test asks for a driver that does not exist and expects a silent backend in
 * place of the mixer.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "audio/MixerAudio.h"
#include "platform/Log.h"
#include "support/TempDir.h"

using namespace desktop;

namespace {

// A quarter second of a quiet tone as 16-bit mono PCM.
void WriteWave(const std::filesystem::path& file) {
    const uint32_t rate = 22050, samples = rate / 4;
    std::vector<int16_t> data(samples);
    // The sign changes every 25 samples, which makes a square wave of 22050 / 50 = 441 Hz.
    for (uint32_t i = 0; i < samples; ++i) data[i] = int16_t((i % 50 < 25) ? 800 : -800);
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // A RIFF size leaves out the first 8 bytes of the file. The remaining headers take 36 bytes
    // and the 5512 samples 11024, which gives 11060.
    u32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, samples * 2);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(samples * 2));
}

class MixerAudioTest : public ::testing::Test {
protected:
    std::shared_ptr<const platform::AudioClip> Clip(const char* name, bool withFile) {
        auto clip = std::make_shared<platform::AudioClip>(
            platform::AudioClip{name, std::string("Sounds/") + name, 0.25, std::nullopt});
        if (withFile) {
            clip->soundFile = folder_.path() / (std::string(name) + ".wav");
            WriteWave(*clip->soundFile);
        }
        return clip;
    }
    MixerAudio& OpenDummy() {
        // SDL reads this variable when sound is initialised, so it has to be set before opening.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend_ = MixerAudio::Open();
        // Opening can also give a backend of another type, so the cast tells whether the mixer was
        // really obtained. The fixture keeps ownership and the reference is valid as long as
        // backend_ holds this object.
        auto* mixer = dynamic_cast<MixerAudio*>(backend_.get());
        if (!mixer) throw std::runtime_error("the dummy sound device did not open");
        return *mixer;
    }
    // Declared before the backend and so destroyed after it: the sound files outlive the mixer
    // that plays them.
    testsupport::TempDir folder_;
    std::unique_ptr<platform::AudioBackend> backend_;
};

TEST_F(MixerAudioTest, VoicesWithASoundFilePlayPauseAndStop) {
    MixerAudio& mixer = OpenDummy();
    mixer.Start(1, {Clip("coin", true), 1, true, {}});
    EXPECT_TRUE(mixer.Playing());
    mixer.SetPaused(1, true);
    EXPECT_FALSE(mixer.Playing());
    mixer.SetPaused(1, false);
    EXPECT_TRUE(mixer.Playing());
    mixer.Stop(1);
    EXPECT_FALSE(mixer.Playing());
}

TEST_F(MixerAudioTest, PausingTheApplicationKeepsVoicesTheGamePausedPaused) {
    MixerAudio& mixer = OpenDummy();
    mixer.Start(1, {Clip("music", true), 1, true, {}});
    mixer.Start(2, {Clip("steps", true), 1, true, {}});
    mixer.SetPaused(2, true);
    mixer.PauseAll(true);
    EXPECT_FALSE(mixer.Playing());
    mixer.PauseAll(false);
    EXPECT_TRUE(mixer.Playing());
    // With voice 1 gone, anything still playing could only be voice 2, wrongly resumed by
    // PauseAll.
    mixer.Stop(1);
    EXPECT_FALSE(mixer.Playing()) << "the voice the game paused stays paused";
}

TEST_F(MixerAudioTest, StoppingAFinishedVoiceLeavesTheVoiceThatTookItsChannel) {
    MixerAudio& mixer = OpenDummy();
    mixer.Start(1, {Clip("short", true), 1, false, {}});
    // Waits at most 200 * 10 ms, two seconds, for a clip of a quarter second.
    for (int i = 0; i < 200 && mixer.Playing(); ++i) SDL_Delay(10);
    ASSERT_FALSE(mixer.Playing()) << "the quarter second clip ended by itself";
    mixer.Start(2, {Clip("theme", true), 1, true, {}});
    // Voice 1 has ended, so its old number must no longer reach a channel that voice 2 may now be
    // using.
    mixer.Stop(1);
    EXPECT_TRUE(mixer.Playing());
}

TEST_F(MixerAudioTest, ClipsThePackageDoesNotShipStaySilentWithoutComplaint) {
    MixerAudio& mixer = OpenDummy();
    // Capturing starts after the device is open, so messages from opening it do not count.
    platform::LogCapture log;
    mixer.Start(1, {Clip("missing", false), 1, true, {}});
    mixer.SetVolume(1, 0.5f);
    mixer.SetPaused(1, true);
    mixer.Stop(1);
    EXPECT_FALSE(mixer.Playing());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(MixerAudioTest, AFileThatCannotBeReadWarnsOnceAndStaysSilent) {
    MixerAudio& mixer = OpenDummy();
    auto broken = std::make_shared<platform::AudioClip>(
        platform::AudioClip{"broken", "Sounds/broken", 1, folder_.path() / "broken.wav"});
    std::ofstream(*broken->soundFile) << "not a sound";
    platform::LogCapture log;
    mixer.Start(1, {broken, 1, false, {}});
    mixer.Start(2, {broken, 1, false, {}});
    EXPECT_FALSE(mixer.Playing());
    EXPECT_TRUE(log.Contains("broken.wav cannot be read"));
    // The first and the last match are the same, so the warning appears once although two voices
    // asked for the file.
    EXPECT_EQ(log.Text().find("cannot be read"), log.Text().rfind("cannot be read"));
}

TEST_F(MixerAudioTest, NoSoundDeviceFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    auto backend = MixerAudio::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(dynamic_cast<MixerAudio*>(backend.get()), nullptr);
    // The silent backend has to accept the same calls, even for a clip that has a file.
    backend->Start(1, {Clip("coin", true), 1, false, {}});
    backend->Stop(1);
}

}  // namespace
