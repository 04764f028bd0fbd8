#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Vexel::sound {

class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sound as interleaved samples from -1 to 1.
struct Audio {
    int rate = 44100;
    int channels = 2;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
};

// 16-bit PCM WAV files: what the synthesizer writes and what the mixer plays.
class WavFile {
public:
    static Audio Parse(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Format(const Audio& audio);
    static Audio Read(const std::filesystem::path& file);
    static void Write(const std::filesystem::path& file, const Audio& audio);
};

}  // namespace Vexel::sound
