/*
 * Builds short tones in memory and checks two steps of sound making: writing and reading 16-bit
 * WAV bytes, and finishing a render into a clip. The finishing tests pass a tone and a phrase's
 * length and loop flag to ClipFinisher, then measure the result with SoundLevels. They pin down
 * length, loudness, peak ceiling, the joining of loops and the refusal of silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "ClipFinisher.h"
#include "Phrase.h"
#include "SoundLevels.h"
#include "WavFile.h"

using namespace Vexel::sound;

namespace {

constexpr int Rate = 44100;

// A stereo tone that starts at 0 and sounds for `seconds`, then rings out over `ringSeconds`.
Audio Tone(double seconds, double ringSeconds, double hertz, float amplitude) {
    Audio audio{Rate, 2, {}};
    const auto frames = size_t((seconds + ringSeconds) * Rate);
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / Rate;
        // The ring falls by a factor of e to the 8th each second, about 69 dB, so half a second
        // after the tone ends under 2 percent of the amplitude is left.
        const double ring = t <= seconds ? 1.0 : std::exp(-(t - seconds) * 8);
        const auto value = float(amplitude * ring * std::sin(2 * std::numbers::pi * hertz * t));
        audio.samples.push_back(value);
        // The second channel is half as loud, so channels swapped on the way through a file would
        // show in the sample comparison.
        audio.samples.push_back(value * 0.5f);
    }
    return audio;
}

Phrase Clip(double length, bool loop) {
    Phrase phrase;
    phrase.length = length;
    phrase.loop = loop;
    return phrase;
}

TEST(SoundClipTest, AWavFileReadsBackWhatWasWrittenAndSkipsChunksItDoesNotNeed) {
    const Audio tone = Tone(0.05, 0, 440, 0.5f);
    std::vector<uint8_t> bytes = WavFile::Format(tone);
    // A LIST chunk of odd size (padded) between the format and the data, as some writers add.
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 36 is where the data chunk begins: 12 bytes of RIFF header, then 24 of format chunk.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    const Audio read = WavFile::Parse(bytes);
    EXPECT_EQ(read.rate, Rate);
    EXPECT_EQ(read.channels, 2);
    ASSERT_EQ(read.samples.size(), tone.samples.size());
    // The tolerance is a little over two steps of a 16-bit sample, which leaves room for rounding.
    for (size_t i = 0; i < read.samples.size(); ++i) ASSERT_NEAR(read.samples[i], tone.samples[i], 1.0 / 16000) << i;
}

TEST(SoundClipTest, AFileThatIsNotASixteenBitWavIsRefused) {
    const std::vector<uint8_t> good = WavFile::Format(Tone(0.01, 0, 440, 0.5f));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> eightBit = good;
    // Byte 34 holds the bits per sample.
    eightBit[34] = 8;
    std::vector<uint8_t> runsPast = good;
    // Bytes 40 to 43 hold the data size, low byte first. Setting three of them claims 16777215
    // bytes, far more than the file has.
    runsPast[40] = 0xFF;
    runsPast[41] = 0xFF;
    runsPast[42] = 0xFF;
    const std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
    const Case cases[] = {{"empty", {}},
                          {"not RIFF", std::vector<uint8_t>(good.size(), 'x')},
                          {"8-bit", eightBit},
                          {"a data chunk past the end", runsPast},
                          {"no data", noData}};
    for (const Case& c : cases) EXPECT_THROW(WavFile::Parse(c.bytes), WavError) << c.what;
}

TEST(SoundClipTest, AnEffectIsCutToItsLengthAtTheEffectLoudnessAndFadesToSilence) {
    // A loud and a faint render must both come out at the same loudness.
    for (float amplitude : {0.9f, 0.02f}) {
        const Audio clip = ClipFinisher::Finish(Tone(0.4, 1.0, 660, amplitude), Clip(0.5, false));
        EXPECT_EQ(clip.Frames(), size_t(0.5 * Rate));
        EXPECT_NEAR(SoundLevels::LoudnessDb(clip), ClipFinisher::EffectLoudnessDb, 0.05) << amplitude;
        EXPECT_LT(SoundLevels::PeakDb(clip), ClipFinisher::PeakCeilingDb + 0.01);
        EXPECT_EQ(clip.samples.back(), 0.0f);
    }
    // A render shorter than the clip is padded with silence.
    EXPECT_EQ(ClipFinisher::Finish(Tone(0.1, 0, 660, 0.5f), Clip(0.5, false)).Frames(), size_t(0.5 * Rate));
}

TEST(SoundClipTest, ASharpHitIsHeldBelowThePeakCeilingRatherThanMadeAsLoudAsTheOthers) {
    Audio hit = Tone(0.3, 0, 100, 0.01f);
    // The spike is 80 times the tone's amplitude, so the peak ceiling limits the gain before the
    // tone reaches the usual loudness.
    hit.samples[1000] = 0.8f;
    const Audio clip = ClipFinisher::Finish(hit, Clip(0.3, false));
    EXPECT_NEAR(SoundLevels::PeakDb(clip), ClipFinisher::PeakCeilingDb, 0.01);
    EXPECT_LT(SoundLevels::LoudnessDb(clip), ClipFinisher::EffectLoudnessDb);
}

TEST(SoundClipTest, TheMusicIsQuieterThanTheEffectsAndItsRingOutWrapsToTheStart) {
    // 1.01 s of tone whose cycles do not fit the loop: cut there it would jump; folded it joins.
    const Audio render = Tone(1.01, 0.5, 441.3, 0.5f);
    const Audio music = ClipFinisher::Finish(render, Clip(1.01, true));
    EXPECT_EQ(music.Frames(), size_t(std::lround(1.01 * Rate)));
    EXPECT_NEAR(SoundLevels::LoudnessDb(music), ClipFinisher::MusicLoudnessDb, 0.05);
    EXPECT_LT(ClipFinisher::MusicLoudnessDb, ClipFinisher::EffectLoudnessDb - 6);
    EXPECT_LE(SoundLevels::WrapStep(music), SoundLevels::StepQuantile(music, 1.0));
    // The same clip cut without the fold clicks where it wraps.
    Audio cut = render;
    cut.samples.resize(music.samples.size());
    EXPECT_GT(SoundLevels::WrapStep(cut), 2 * SoundLevels::StepQuantile(cut, 1.0));
}

TEST(SoundClipTest, ASilentRenderFailsTheBuildInsteadOfMakingANoiseOfDither) {
    Audio silent{Rate, 2, std::vector<float>(Rate, 0.0f)};
    // One sample a single 16-bit step high must still count as silence.
    silent.samples[10] = 1.0f / 32768;
    EXPECT_THROW(ClipFinisher::Finish(silent, Clip(0.5, false)), WavError);
}

}  // namespace
