/*
 * Converts between 16-bit PCM WAV bytes and float samples, with full scale near 1. Read and Write
 * handle the files, while Parse and Format work on bytes in memory. Parse walks the chunks in
 * order and returns at the first data chunk, so the format chunk has to come before it; Format
 * writes just those two chunks.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace Vexel::sound {
namespace {

uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

uint16_t Read16(const std::vector<uint8_t>& bytes, size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); }

bool Tag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

}  // namespace

Audio WavFile::Parse(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) throw WavError("not a WAV file");
    Audio audio;
    bool format = false;
    // Each turn needs a full 8-byte chunk header. Chunks of other kinds are stepped over.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size might on a 32-bit size_t.
        if (size > bytes.size() - body) throw WavError("a WAV chunk runs past the end of the file");
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16) throw WavError("the WAV format chunk is too short");
            if (Read16(bytes, body) != 1 || Read16(bytes, body + 14) != 16)
                throw WavError("only 16-bit PCM WAV files are read");
            audio.channels = Read16(bytes, body + 2);
            audio.rate = int(Read32(bytes, body + 4));
            if (audio.channels < 1 || audio.rate < 1) throw WavError("the WAV format has no channels or no rate");
            format = true;
        } else if (Tag(bytes, at, "data")) {
            if (!format) throw WavError("the WAV data comes before its format");
            // The division drops an odd last byte, and the second resize below drops samples that
            // do not fill a whole frame.
            audio.samples.resize(size / 2);
            for (size_t i = 0; i < audio.samples.size(); ++i)
                audio.samples[i] = float(int16_t(Read16(bytes, body + 2 * i))) / 32768.0f;
            audio.samples.resize(audio.Frames() * size_t(audio.channels));
            return audio;
        }
        // Chunks are padded to an even length that their size does not count: a size of 5 moves on
        // by 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1);
    }
    throw WavError("the WAV file has no sound data");
}

std::vector<uint8_t> WavFile::Format(const Audio& audio) {
    const auto dataSize = uint32_t(audio.samples.size() * 2);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put32(out, 36 + dataSize);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, uint16_t(audio.channels));
    Put32(out, uint32_t(audio.rate));
    Put32(out, uint32_t(audio.rate * audio.channels * 2));
    Put16(out, uint16_t(audio.channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataSize);
    for (float sample : audio.samples) {
        // Clamped first, since a louder sample would wrap around in 16 bits. 1 becomes 32767 and
        // 0.5 becomes 16384, as halves round away from zero.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put16(out, uint16_t(int16_t(value)));
    }
    return out;
}

Audio WavFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw WavError(file.string() + " cannot be read");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return Parse(bytes);
    } catch (const WavError& error) {
        // Adds the file's name, which Parse does not know.
        throw WavError(file.string() + ": " + error.what());
    }
}

void WavFile::Write(const std::filesystem::path& file, const Audio& audio) {
    // Written aside and moved into place, so a failed write never leaves a clip that looks finished.
    const std::vector<uint8_t> bytes = Format(audio);
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        // The inner block closes the stream before the rename. A failed write throws first, so an
        // earlier clip at the final path stays as it was.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw WavError(partial.string() + " cannot be written");
    }
    std::filesystem::rename(partial, file);
}

}  // namespace Vexel::sound
