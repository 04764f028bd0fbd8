#pragma once
#include "Phrase.h"
#include "WavFile.h"

namespace Vexel::sound {

// Turns the synthesizer's render of a phrase into the clip the game plays: exactly the phrase's
// length, at the level of its kind, never near full scale. Effects share one loudness; the music
// sits well beneath them, so a coin or a click is heard over it. A looping phrase has what rings
// past its end added onto its start, so the loop joins as if the music played on.
class ClipFinisher {
public:
    static constexpr double EffectLoudnessDb = -24;
    static constexpr double MusicLoudnessDb = -36;
    // Headroom for a few effects and the music at once (the audio system limits the voices of one clip).
    static constexpr double PeakCeilingDb = -6;
    // The last moment of an effect fades out, so a cut never clicks.
    static constexpr double EffectFadeSeconds = 0.02;

    // A render quieter than this holds no phrase at all (a wrong sound font, say).
    static constexpr double SilenceDb = -70;

    // Throws WavError for a silent render.
    static Audio Finish(const Audio& render, const Phrase& phrase);
};

}  // namespace Vexel::sound
