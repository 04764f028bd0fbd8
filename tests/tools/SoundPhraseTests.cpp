/*
 * Checks the path from a JSON phrase to MIDI bytes: Phrase::Parse accepts or refuses the JSON, and
 * MidiFile::Write turns the parsed phrase into a file. The tests start from one valid phrase and
 * change it, so each refusal comes from the change alone. ReadMidi decodes the written bytes
 * independently of the writer, which lets the last test check channels, event order and timing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MidiFile.h"
#include "Phrase.h"

using namespace Vexel::sound;
using nlohmann::json;

namespace {

// Notes are [start, length, pitch, velocity] with times in beats, while the phrase's length is in
// seconds. At tempo 120 a beat lasts half a second, so the clip is two beats long. The two notes
// on key 84 meet at beat 0.5, which the MIDI test relies on.
json ValidPhrase() {
    return json::parse(R"({ "tempo": 120, "length": 1.0,
        "parts": [ { "instrument": 9, "notes": [[0, 0.5, 84, 100], [0.5, 0.5, 84, 90]] },
                   { "drums": true, "notes": [[0, 0.25, 42, 80]] },
                   { "instrument": 11, "notes": [[0.25, 1, 72, 70]] } ] })");
}

TEST(SoundPhraseTest, APhraseReadsItsPartsAndTimesBeatsByItsTempo) {
    const Phrase phrase = Phrase::Parse(ValidPhrase());
    EXPECT_DOUBLE_EQ(phrase.length, 1.0);
    EXPECT_FALSE(phrase.loop);
    ASSERT_EQ(phrase.parts.size(), 3u);
    EXPECT_EQ(phrase.parts[0].instrument, 9);
    EXPECT_TRUE(phrase.parts[1].drums);
    EXPECT_EQ(phrase.parts[0].notes[1].velocity, 90);
    EXPECT_DOUBLE_EQ(phrase.Seconds(1.5), 0.75);
}

TEST(SoundPhraseTest, AnUnusablePhraseSaysWhatIsWrong) {
    struct Case {
        const char* change;  // a JSON merge patch on the valid phrase
        const char* message;
    };
    const Case cases[] = {
        {R"({"tempo": 0})", "\"tempo\" must be above 0"},
        {R"({"tempo": "fast"})", "\"tempo\" must be a number"},
        {R"({"length": -1})", "\"length\" must be above 0"},
        {R"({"parts": []})", "needs a list of parts"},
        {R"({"parts": [{"instrument": 128, "notes": [[0, 1, 60, 100]]}]})", "instrument must be a whole number from 0 to 127"},
        {R"({"parts": [{"instrument": 1, "notes": []}]})", "needs a list of notes"},
        {R"({"parts": [{"notes": [[0, 1, 60]]}]})", "must be [start, length, pitch, velocity]"},
        {R"({"parts": [{"notes": [[0, 1, 60, 0]]}]})", "velocity must be a whole number from 1 to 127"},
        {R"({"parts": [{"notes": [[0, 1, 200, 90]]}]})", "pitch must be a whole number from 0 to 127"},
        {R"({"parts": [{"notes": [[-0.5, 1, 60, 90]]}]})", "starts before the phrase"},
        {R"({"parts": [{"notes": [[0, 0, 60, 90]]}]})", "must last longer than 0 beats"},
        {R"({"parts": [{"notes": [[2, 1, 60, 90]]}]})", "a note starting after the clip's length"},
        {R"({"parts": [{"drums": true, "notes": [[0, 1, 36, 90]]}, {"drums": true, "notes": [[0, 1, 38, 90]]}]})",
         "more than one drum part"},
    };
    // A merge patch replaces arrays whole, so a case that names parts keeps none of the valid
    // ones. The note at beat 2 starts at 1.0 s, exactly the clip's length, and is refused: a note
    // has to start before the end.
    for (const Case& c : cases) {
        json phrase = ValidPhrase();
        phrase.merge_patch(json::parse(c.change));
        try {
            Phrase::Parse(phrase);
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler and fails the test as well.
            ADD_FAILURE() << c.change << " was accepted";
        } catch (const PhraseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.change << ": " << error.what();
        }
    }
}

TEST(SoundPhraseTest, SixteenInstrumentsLeaveNoChannelForTheDrumKit) {
    json phrase = ValidPhrase();
    phrase["parts"] = json::array();
    // MIDI has 16 channels and one is kept for drums even though this phrase has no drum part, so
    // 15 instruments fit and the next one does not.
    for (int i = 0; i < 15; ++i) phrase["parts"].push_back({{"instrument", i}, {"notes", {{0, 1, 60, 90}}}});
    EXPECT_NO_THROW(Phrase::Parse(phrase));
    phrase["parts"].push_back({{"instrument", 15}, {"notes", {{0, 1, 60, 90}}}});
    EXPECT_THROW(Phrase::Parse(phrase), PhraseError);
}

// A standard MIDI file read back: its header and its one track's events with absolute ticks.
struct ReadMidi {
    // The starting -1 matches no expected header value.
    int format = -1, tracks = -1, division = -1;
    struct Event {
        int64_t tick;
        std::vector<uint8_t> bytes;
    };
    std::vector<Event> events;

    explicit ReadMidi(const std::vector<uint8_t>& file) {
        // MIDI numbers are stored high byte first: the bytes 0x01 0xE0 read as 480. Reading past
        // the end throws through at().
        auto be = [&](size_t at, int n) {
            uint32_t v = 0;
            for (int i = 0; i < n; ++i) v = v << 8 | file.at(at + size_t(i));
            return v;
        };
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
        format = int(be(8, 2));
        tracks = int(be(10, 2));
        division = int(be(12, 2));
        EXPECT_EQ(std::string(file.begin() + 14, file.begin() + 18), "MTrk");
        // The header chunk takes 14 bytes and the track's own header 8, so events begin at byte
        // 22. An end equal to the file's size rules out further chunks.
        const size_t end = 22 + be(18, 4);
        EXPECT_EQ(end, file.size());
        int64_t tick = 0;
        for (size_t at = 22; at < end;) {
            uint32_t delta = 0;
            uint8_t byte;
            // A delta time uses seven bits of each byte, and a set top bit means another byte
            // follows: 0x83 0x60 gives 3 * 128 + 96 = 480.
            do {
                byte = file.at(at++);
                delta = delta << 7 | (byte & 0x7F);
            } while (byte & 0x80);
            tick += delta;
            const uint8_t status = file.at(at);
            size_t size = 0;
            // Meta events are a status, a type, a length and the data; the length is read as one
            // byte, so it must stay below 128. A program change takes two bytes and the remaining
            // events are read as three. Each event must carry its own status byte.
            if (status == 0xFF) size = 3 + file.at(at + 2);
            else if ((status & 0xF0) == 0xC0) size = 2;
            else size = 3;
            events.push_back({tick, std::vector<uint8_t>(file.begin() + std::ptrdiff_t(at),
                                                         file.begin() + std::ptrdiff_t(at + size))});
            at += size;
        }
    }
};

TEST(SoundPhraseTest, TheMidiFileGivesEachPartItsChannelAndRingsOnPastTheClip) {
    const Phrase phrase = Phrase::Parse(ValidPhrase());
    const ReadMidi midi(MidiFile::Write(phrase, 2.0));
    EXPECT_EQ(midi.format, 0);
    EXPECT_EQ(midi.tracks, 1);
    EXPECT_EQ(midi.division, MidiFile::TicksPerBeat);
    ASSERT_FALSE(midi.events.empty());
    EXPECT_EQ(midi.events.front().bytes, (std::vector<uint8_t>{0xFF, 0x51, 3, 0x07, 0xA1, 0x20}));  // 500 000 us a beat
    // Instruments on channels 1 and 2 (the second instrument skips none: the drums sit on 10).
    std::map<int, int> programs;
    std::map<int, int> notesOn;
    for (const auto& event : midi.events) {
        // The high half of the status byte is the kind and the low half the channel counted from
        // 0, so 0x99 is a drum note on channel 9. Meta events give kind 0xF0 and match neither
        // map.
        const int kind = event.bytes[0] & 0xF0, channel = event.bytes[0] & 0x0F;
        if (kind == 0xC0) programs[channel] = event.bytes[1];
        if (kind == 0x90) ++notesOn[channel];
    }
    EXPECT_EQ(programs, (std::map<int, int>{{0, 9}, {1, 11}}));
    EXPECT_EQ(notesOn, (std::map<int, int>{{0, 2}, {1, 1}, {9, 1}}));
    // The repeated key is released before it sounds again at the same tick, half a beat in.
    const int beat = MidiFile::TicksPerBeat;
    size_t off = 0, on = 0;
    for (size_t i = 0; i < midi.events.size(); ++i) {
        const auto& event = midi.events[i];
        // Leaves only the events of key 84 at half a beat, where the first note ends and the
        // second begins.
        if (event.tick != beat / 2 || event.bytes[0] == 0xFF || event.bytes[1] != 84) continue;
        if ((event.bytes[0] & 0xF0) == 0x80) off = i;
        if ((event.bytes[0] & 0xF0) == 0x90) on = i;
    }
    EXPECT_GT(on, off);
    // Index 0 is the tempo event, so an index above 0 proves that the release was found.
    EXPECT_GT(off, 0u);
    // A note shorter than a tick is still released after it sounds.
    Phrase blip = phrase;
    blip.parts = {{0, false, {{0.5, 0.0001, 60, 90}}}};
    int64_t blipOn = -1, blipOff = -1;
    // The loop binds to a member of the temporary, which keeps the whole ReadMidi alive until the
    // loop ends.
    for (const auto& event : ReadMidi(MidiFile::Write(blip, 0)).events) {
        if ((event.bytes[0] & 0xF0) == 0x90) blipOn = event.tick;
        if ((event.bytes[0] & 0xF0) == 0x80) blipOff = event.tick;
    }
    EXPECT_EQ(blipOn, beat / 2);
    EXPECT_GT(blipOff, blipOn);
    // The track ends two seconds (four beats) after the one-second clip.
    EXPECT_EQ(midi.events.back().bytes, (std::vector<uint8_t>{0xFF, 0x2F, 0}));
    EXPECT_EQ(midi.events.back().tick, 6 * beat);
}

}  // namespace
