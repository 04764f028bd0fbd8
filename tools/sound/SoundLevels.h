#pragma once
#include "WavFile.h"

namespace Vexel::sound {

// Measures of a clip, in dB below full scale (0 dB: a sample of 1).
struct SoundLevels {
    // The largest sample.
    static double PeakDb(const Audio& audio);
    // How loud the clip is: the root mean square over its loudest 100 ms (the whole clip when
    // shorter), all channels together, about the time over which the ear sums a short sound.
    // About -200 dB for silence.
    static double LoudnessDb(const Audio& audio);
    // The change from one frame to the next that a `share` (0 to 1) of all changes, on every
    // channel, stay within.
    static float StepQuantile(const Audio& audio, double share);
    // The change from the last frame back to the first, as a loop plays it.
    static float WrapStep(const Audio& audio);

    static double Db(double amplitude);
};

}  // namespace Vexel::sound
