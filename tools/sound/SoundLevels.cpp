/*
 * Measures a clip's peak, its loudness and the jumps between neighbouring frames. Samples are
 * interleaved, so the same channel of the next frame lies `channels` places on.
 */
#include "SoundLevels.h"

#include <algorithm>
#include <cmath>

namespace Vexel::sound {

// The floor keeps the logarithm finite: an amplitude of 0 gives -200 dB.
double SoundLevels::Db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-10)); }

double SoundLevels::PeakDb(const Audio& audio) {
    float peak = 0;
    for (float sample : audio.samples) peak = std::max(peak, std::fabs(sample));
    return Db(peak);
}

double SoundLevels::LoudnessDb(const Audio& audio) {
    const size_t frames = audio.Frames();
    const auto channels = size_t(audio.channels);
    if (frames == 0) return Db(0);
    // At 44100 Hz this is 4410 frames. The early return above guarantees at least one frame, which
    // the clamp's bounds need.
    const size_t window = std::clamp(size_t(audio.rate * 0.1), size_t(1), frames);
    std::vector<double> power(frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        double sum = 0;
        for (size_t c = 0; c < channels; ++c) sum += double(audio.samples[frame * channels + c]) * audio.samples[frame * channels + c];
        power[frame] = sum / double(channels);
    }
    double sum = 0;
    for (size_t frame = 0; frame < window; ++frame) sum += power[frame];
    double loudest = sum;
    for (size_t frame = window; frame < frames; ++frame) {
        // Slides the window by one frame, adding the new one and dropping the oldest, so the cost
        // does not grow with the window.
        sum += power[frame] - power[frame - window];
        loudest = std::max(loudest, sum);
    }
    // Rounding in the running sum could leave it slightly below 0, which the square root must not
    // see.
    return Db(std::sqrt(std::max(loudest, 0.0) / double(window)));
}

float SoundLevels::StepQuantile(const Audio& audio, double share) {
    const auto channels = size_t(audio.channels);
    if (audio.samples.size() <= channels) return 0;
    std::vector<float> steps;
    steps.reserve(audio.samples.size() - channels);
    for (size_t i = channels; i < audio.samples.size(); ++i)
        steps.push_back(std::fabs(audio.samples[i] - audio.samples[i - channels]));
    // Rounds down to an index: a share of 0.5 among 5 steps picks index 2. nth_element then puts
    // that step in its sorted place without sorting the rest.
    const auto at = size_t(std::clamp(share, 0.0, 1.0) * double(steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(at), steps.end());
    return steps[at];
}

float SoundLevels::WrapStep(const Audio& audio) {
    const auto channels = size_t(audio.channels);
    const size_t frames = audio.Frames();
    float step = 0;
    if (frames < 2) return step;
    for (size_t c = 0; c < channels; ++c)
        step = std::max(step, std::fabs(audio.samples[c] - audio.samples[(frames - 1) * channels + c]));
    return step;
}

}  // namespace Vexel::sound
