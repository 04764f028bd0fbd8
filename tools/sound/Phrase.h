#pragma once
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vexel::sound {

// A phrase that cannot be rendered; the message names what is wrong.
class PhraseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PhraseNote {
    double start = 0;   // beats from the phrase's start
    double length = 0;  // beats
    int pitch = 60;     // MIDI key (on the drum part: which drum)
    int velocity = 100; // 1 to 127
};

// One instrument of a phrase: a General MIDI program, or the drum kit.
struct PhrasePart {
    int instrument = 0;  // General MIDI program, 0 to 127
    bool drums = false;
    std::vector<PhraseNote> notes;
};

// A short piece of ours that the build renders into a clip with the General MIDI sound font.
// Its text form (data/Sounds/<clip>.phrase.json):
//   { "tempo": 120, "length": 0.5, "loop": false,
//     "parts": [ { "instrument": 9, "notes": [[start, length, pitch, velocity], ...] },
//                { "drums": true, "notes": [...] } ] }
// `length` is the clip's length in seconds; a looping phrase (the music) has its end joined to
// its start, so notes sounding past the end are heard again at the start.
struct Phrase {
    double tempo = 120;  // beats per minute
    double length = 0;   // seconds
    bool loop = false;
    std::vector<PhrasePart> parts;

    double Seconds(double beats) const { return beats * 60.0 / tempo; }

    static Phrase Parse(const nlohmann::json& json);
    static Phrase Load(const std::filesystem::path& file);
};

}  // namespace Vexel::sound
