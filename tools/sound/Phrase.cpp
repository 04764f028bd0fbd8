/*
 * Reads a phrase from JSON and refuses what the MIDI writer could not lay out, with a message that
 * says where the trouble is. Load opens the file and hands its JSON to Parse, which goes down
 * through parts to notes. Each level passes its own place on as text, so an error can read "part 0
 * note 3 pitch". Checks that need the whole phrase, on drum parts and late notes, run once all the
 * parts are read.
 */
#include "Phrase.h"

#include <fstream>
#include <string>

namespace Vexel::sound {
namespace {

// MIDI has 16 channels and the drum kit takes one.
constexpr size_t MaxParts = 16;

double Number(const nlohmann::json& json, const char* key, const std::string& where) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number()) throw PhraseError(where + ": \"" + key + "\" must be a number");
    return it->get<double>();
}

// Both bounds are allowed values. The type is tested first, so 4.0 is refused even though its
// value is whole.
int WholeNumber(const nlohmann::json& value, int low, int high, const std::string& what) {
    if (!value.is_number_integer() || value.get<int64_t>() < low || value.get<int64_t>() > high)
        throw PhraseError(what + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return value.get<int>();
}

PhraseNote ParseNote(const nlohmann::json& json, const std::string& where) {
    if (!json.is_array() || json.size() != 4 || !json[0].is_number() || !json[1].is_number())
        throw PhraseError(where + " must be [start, length, pitch, velocity]");
    PhraseNote note{json[0].get<double>(), json[1].get<double>(), WholeNumber(json[2], 0, 127, where + " pitch"),
                    WholeNumber(json[3], 1, 127, where + " velocity")};
    // Start and length may be fractions of a beat. A note may start at 0 but must have some
    // length.
    if (note.start < 0) throw PhraseError(where + " starts before the phrase");
    if (note.length <= 0) throw PhraseError(where + " must last longer than 0 beats");
    return note;
}

PhrasePart ParsePart(const nlohmann::json& json, const std::string& where) {
    if (!json.is_object()) throw PhraseError(where + " must be an object");
    PhrasePart part;
    // A missing key means an instrument part; a value that is not a boolean makes the JSON library
    // throw.
    part.drums = json.value("drums", false);
    if (auto instrument = json.find("instrument"); instrument != json.end())
        part.instrument = WholeNumber(*instrument, 0, 127, where + " instrument");
    auto notes = json.find("notes");
    if (notes == json.end() || !notes->is_array() || notes->empty())
        throw PhraseError(where + " needs a list of notes");
    for (size_t i = 0; i < notes->size(); ++i)
        part.notes.push_back(ParseNote((*notes)[i], where + " note " + std::to_string(i)));
    return part;
}

}  // namespace

Phrase Phrase::Parse(const nlohmann::json& json) {
    if (!json.is_object()) throw PhraseError("a phrase must be an object");
    Phrase phrase;
    phrase.tempo = Number(json, "tempo", "phrase");
    phrase.length = Number(json, "length", "phrase");
    phrase.loop = json.value("loop", false);
    if (phrase.tempo <= 0) throw PhraseError("phrase: \"tempo\" must be above 0");
    if (phrase.length <= 0) throw PhraseError("phrase: \"length\" must be above 0 seconds");
    auto parts = json.find("parts");
    if (parts == json.end() || !parts->is_array() || parts->empty()) throw PhraseError("phrase needs a list of parts");
    if (parts->size() > MaxParts) throw PhraseError("phrase has more than 16 parts");
    size_t drumParts = 0;
    for (size_t i = 0; i < parts->size(); ++i) {
        phrase.parts.push_back(ParsePart((*parts)[i], "part " + std::to_string(i)));
        if (phrase.parts.back().drums) ++drumParts;
    }
    if (drumParts > 1) throw PhraseError("phrase has more than one drum part");
    // Sixteen parts fit only when one is the drum part, since 15 channels are left for
    // instruments. A second drum part is refused above because all drum parts would share one
    // channel.
    if (drumParts == 0 && phrase.parts.size() == MaxParts)
        throw PhraseError("phrase has 16 instrument parts; one MIDI channel is the drum kit's");
    for (size_t i = 0; i < phrase.parts.size(); ++i) {
        for (const PhraseNote& note : phrase.parts[i].notes) {
            // Compared in seconds, as the clip's length is: at tempo 120 with length 0.5, a note
            // at beat 1 starts at 0.5 s and is refused, while one at beat 0.9 starts at 0.45 s and
            // passes. A note may still ring past the end.
            if (phrase.Seconds(note.start) >= phrase.length)
                throw PhraseError("part " + std::to_string(i) + " has a note starting after the clip's length");
        }
    }
    return phrase;
}

Phrase Phrase::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw PhraseError(file.string() + " cannot be read");
    try {
        // Parse knows nothing of the file, so both handlers below put its name in front of the
        // message and callers see one exception type for either failure.
        return Parse(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& error) {
        throw PhraseError(file.string() + " is not valid JSON: " + error.what());
    } catch (const PhraseError& error) {
        throw PhraseError(file.string() + ": " + error.what());
    }
}

}  // namespace Vexel::sound
