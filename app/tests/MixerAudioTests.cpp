#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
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
    for (uint32_t i = 0; i < samples; ++i) data[i] = int16_t((i % 50 < 25) ? 800 : -800);
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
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
    platform::AudioClip Clip(const char* name, bool withFile) {
        platform::AudioClip clip{name, std::string("Sounds/") + name, 0.25, std::nullopt};
        if (withFile) {
            clip.soundFile = folder_.path() / (std::string(name) + ".wav");
            WriteWave(*clip.soundFile);
        }
        return clip;
    }
    testsupport::TempDir folder_;
};

TEST_F(MixerAudioTest, PlaysEffectsAndMusicThatHaveASoundFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = MixerAudio::Open();
    ASSERT_NE(dynamic_cast<MixerAudio*>(audio.get()), nullptr);
    audio->PlayEffect(Clip("coin", true), 1);
    EXPECT_TRUE(audio->Playing());
    audio->PlayMusic(Clip("theme", true), true, 0.5f);
    audio->StopMusic();
}

TEST_F(MixerAudioTest, ClipsThePackageDoesNotShipStaySilentWithoutComplaint) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = MixerAudio::Open();
    platform::LogCapture log;
    audio->PlayEffect(Clip("missing", false), 1);
    audio->PlayMusic(Clip("missingTheme", false), true, 1);
    EXPECT_FALSE(audio->Playing());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(MixerAudioTest, AFileThatCannotBeReadWarnsOnceAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = MixerAudio::Open();
    platform::AudioClip broken{"broken", "Sounds/broken", 1, folder_.path() / "broken.wav"};
    std::ofstream(*broken.soundFile) << "not a sound";
    platform::LogCapture log;
    audio->PlayEffect(broken, 1);
    audio->PlayEffect(broken, 1);
    EXPECT_FALSE(audio->Playing());
    EXPECT_TRUE(log.Contains("broken.wav cannot be read"));
    EXPECT_EQ(log.Text().find("cannot be read"), log.Text().rfind("cannot be read"));
}

TEST_F(MixerAudioTest, NoSoundDeviceFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    auto audio = MixerAudio::Open();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(dynamic_cast<MixerAudio*>(audio.get()), nullptr);
    audio->PlayEffect(Clip("coin", true), 1);
    EXPECT_FALSE(audio->Playing());
}

}  // namespace
