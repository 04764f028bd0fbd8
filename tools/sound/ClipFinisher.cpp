/*
 * Fits a render to the phrase's length, by folding a loop or cutting an effect, then measures the
 * result and scales it by a single gain.
 */
#include "ClipFinisher.h"

#include <algorithm>
#include <cmath>

#include "SoundLevels.h"

namespace Vexel::sound {
namespace {

Audio Fold(const Audio& render, size_t frames) {
    Audio clip{render.rate, render.channels, std::vector<float>(frames * size_t(render.channels), 0.0f)};
    // The clip holds whole frames, so wrapping keeps each sample on its channel: in a 3-frame
    // clip, frame 4 is added to frame 1.
    for (size_t i = 0; i < render.samples.size(); ++i) clip.samples[i % clip.samples.size()] += render.samples[i];
    return clip;
}

Audio Cut(const Audio& render, size_t frames) {
    const auto channels = size_t(render.channels);
    Audio clip{render.rate, render.channels, std::vector<float>(frames * channels, 0.0f)};
    std::copy_n(render.samples.begin(), std::min(render.samples.size(), clip.samples.size()), clip.samples.begin());
    const size_t fade = std::min(frames, size_t(std::lround(ClipFinisher::EffectFadeSeconds * render.rate)));
    // Runs backwards from the last frame, which gets gain 0.
    for (size_t i = 0; i < fade; ++i) {
        const float gain = float(i) / float(fade);
        for (size_t c = 0; c < channels; ++c) clip.samples[(frames - 1 - i) * channels + c] *= gain;
    }
    return clip;
}

}  // namespace

Audio ClipFinisher::Finish(const Audio& render, const Phrase& phrase) {
    const auto frames = size_t(std::max(1L, std::lround(phrase.length * render.rate)));
    Audio clip = phrase.loop ? Fold(render, frames) : Cut(render, frames);
    const double loudness = SoundLevels::LoudnessDb(clip);
    if (loudness < SilenceDb) throw WavError("the render is silent");
    const double peak = SoundLevels::PeakDb(clip);
    const double target = phrase.loop ? MusicLoudnessDb : EffectLoudnessDb;
    // The smaller gain wins, so the ceiling holds even if the target is missed: an effect at -30
    // dB with a peak of -8 wants +6 but gets +2.
    const double gainDb = std::min(target - loudness, PeakCeilingDb - peak);
    const auto gain = float(std::pow(10.0, gainDb / 20.0));
    for (float& sample : clip.samples) sample *= gain;
    return clip;
}

}  // namespace Vexel::sound
