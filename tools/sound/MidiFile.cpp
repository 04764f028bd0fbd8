/*
 * Lays a phrase out as timed MIDI events, sorts them and writes them as one track. Note times are
 * in beats and become ticks directly, while the clip's length and the tail are in seconds and go
 * through the tempo first. Events carry absolute ticks until the writing loop turns them into the
 * gaps the format stores, so sorting must come first.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>

namespace Vexel::sound {
namespace {

constexpr uint8_t DrumChannel = 9;

struct Event {
    int64_t tick;
    int order;  // at one tick: set-up first, then note-offs before note-ons, so a repeated key sounds again
    std::vector<uint8_t> bytes;
};

// Most significant byte first, as MIDI files store their numbers.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// Writes seven bits a byte, highest group first, with the top bit set on each byte but the last:
// 480 becomes 0x83 0x60. Zero still writes one byte.
void PutVariable(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    while (count > 1) out.push_back(bytes[--count] | 0x80);
    out.push_back(bytes[0]);
}

std::vector<uint8_t> Channels(const Phrase& phrase) {
    std::vector<uint8_t> channels;
    uint8_t next = 0;
    for (const PhrasePart& part : phrase.parts) {
        if (part.drums) {
            channels.push_back(DrumChannel);
            continue;
        }
        // Instrument parts count up from 0 and step over the drum channel, so the tenth one gets
        // channel 10.
        if (next == DrumChannel) ++next;
        channels.push_back(next++);
    }
    return channels;
}

}  // namespace

std::vector<uint8_t> MidiFile::Write(const Phrase& phrase, double tailSeconds) {
    const auto tick = [](double beats) { return int64_t(std::llround(beats * TicksPerBeat)); };
    // Tempo 120 gives 500000, stored in the tempo event as the three bytes 07 A1 20.
    const uint32_t microsPerBeat = uint32_t(std::llround(60'000'000.0 / phrase.tempo));
    std::vector<Event> events;
    events.push_back({0, 0, {0xFF, 0x51, 0x03, uint8_t(microsPerBeat >> 16), uint8_t(microsPerBeat >> 8),
                             uint8_t(microsPerBeat)}});
    const std::vector<uint8_t> channels = Channels(phrase);
    for (size_t i = 0; i < phrase.parts.size(); ++i) {
        const PhrasePart& part = phrase.parts[i];
        const uint8_t channel = channels[i];
        if (!part.drums) events.push_back({0, 0, {uint8_t(0xC0 | channel), uint8_t(part.instrument)}});
        for (const PhraseNote& note : part.notes) {
            const auto pitch = uint8_t(note.pitch);
            // A note shorter than a tick still ends after it starts, or it would sound to the end.
            const int64_t on = tick(note.start), off = std::max(on + 1, tick(note.start + note.length));
            events.push_back({on, 2, {uint8_t(0x90 | channel), pitch, uint8_t(note.velocity)}});
            events.push_back({off, 1, {uint8_t(0x80 | channel), pitch, 0}});
        }
    }
    // The sort is stable, so events equal in tick and order stay as added: the tempo first, then
    // the program changes.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    // With length 0.5, a tail of 1 second and tempo 120 this is 3 beats, or 1440 ticks. The max
    // covers a note that ends later still, so the last gap is never negative.
    const int64_t end =
        std::max(events.back().tick, tick((phrase.length + tailSeconds) * phrase.tempo / 60.0));

    std::vector<uint8_t> track;
    int64_t now = 0;
    for (const Event& event : events) {
        PutVariable(track, uint32_t(event.tick - now));
        now = event.tick;
        track.insert(track.end(), event.bytes.begin(), event.bytes.end());
    }
    PutVariable(track, uint32_t(end - now));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    // The header chunk and the track chunk's tag in one list: GCC 12 misreads a second list
    // appended to this one as a copy out of bounds.
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(TicksPerBeat >> 8),
                                 uint8_t(TicksPerBeat & 0xFF), 'M', 'T', 'r', 'k'};
    Put32(file, uint32_t(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace Vexel::sound
