#pragma once
#include <cstdint>
#include <vector>

#include "Phrase.h"

namespace Vexel::sound {

// A phrase as a standard MIDI file (format 0, one track), which the synthesizer renders. Each part
// takes a channel of its own (the drum part channel 10); the track ends `tailSeconds` after the
// clip's length so the last notes ring out in the render.
class MidiFile {
public:
    static constexpr int TicksPerBeat = 480;

    static std::vector<uint8_t> Write(const Phrase& phrase, double tailSeconds);
};

}  // namespace Vexel::sound
