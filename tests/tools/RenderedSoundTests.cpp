#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ClipFinisher.h"
#include "Phrase.h"
#include "SoundLevels.h"
#include "WavFile.h"
#include "platform/Resources.h"

using namespace Vexel::sound;

namespace {

std::vector<std::filesystem::path> PhraseFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SALON_TEST_DATA_DIR) / "Sounds"))
        if (entry.path().string().ends_with(".phrase.json")) files.push_back(entry.path());
    return files;
}

std::string ClipName(const std::filesystem::path& phraseFile) {
    const std::string name = phraseFile.filename().string();
    return name.substr(0, name.size() - std::string(".phrase.json").size());
}

// The clips the build rendered from the packaged phrases with fluidsynth and the sound font.
class RenderedSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef SALON_RENDERED_SOUNDS_DIR
        GTEST_SKIP() << "the sounds were not rendered: fluidsynth or the FluidR3 General MIDI sound font was missing "
                        "when the build was configured (scripts/deps installs fluidsynth and fluid-soundfont-gm)";
#endif
    }
};

TEST_F(RenderedSoundTest, EveryPhraseBecomesAClipOfItsLengthAtItsLevelWellBelowFullScale) {
#ifdef SALON_RENDERED_SOUNDS_DIR
    const std::vector<std::filesystem::path> phrases = PhraseFiles();
    ASSERT_FALSE(phrases.empty());
    const platform::Resources resources(SALON_TEST_DATA_DIR, std::filesystem::path(SALON_RENDERED_SOUNDS_DIR).parent_path());
    for (const auto& phraseFile : phrases) {
        const std::string name = ClipName(phraseFile);
        SCOPED_TRACE(name);
        const Phrase phrase = Phrase::Load(phraseFile);
        const auto clipFile = std::filesystem::path(SALON_RENDERED_SOUNDS_DIR) / (name + ".wav");
        const Audio clip = WavFile::Read(clipFile);
        EXPECT_EQ(clip.Frames(), size_t(std::lround(phrase.length * clip.rate)));
        // Not silent, and at its kind's level: every effect as loud as the others, the music beneath.
        const double loudness = SoundLevels::LoudnessDb(clip);
        EXPECT_GT(loudness, -40);
        EXPECT_NEAR(loudness, phrase.loop ? ClipFinisher::MusicLoudnessDb : ClipFinisher::EffectLoudnessDb, 0.5);
        EXPECT_LT(SoundLevels::PeakDb(clip), ClipFinisher::PeakCeilingDb + 0.01);
        // The game finds the rendered file for the clip path.
        auto resource = resources.LoadClip("Sounds/" + name);
        ASSERT_TRUE(resource && resource->soundFile);
        EXPECT_EQ(std::filesystem::canonical(*resource->soundFile), std::filesystem::canonical(clipFile));
        if (!phrase.loop) continue;
        // The loop's last frame runs into its first as smoothly as the music runs anywhere else.
        EXPECT_LE(SoundLevels::WrapStep(clip), SoundLevels::StepQuantile(clip, 0.999));
    }
#endif
}

TEST(SoundPhraseContentTest, TheMusicLastsAboutAMinuteAndLoops) {
    const Phrase music = Phrase::Load(std::filesystem::path(SALON_TEST_DATA_DIR) / "Sounds/BGM.phrase.json");
    EXPECT_TRUE(music.loop);
    EXPECT_NEAR(music.length, 60, 10);
}

}  // namespace
