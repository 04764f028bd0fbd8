// soundbuild: the build's two steps around the synthesizer for each sound of the game.
//   soundbuild midi PHRASE.json OUT.mid             the phrase as a standard MIDI file
//   soundbuild finish PHRASE.json RENDER.wav OUT.wav the synthesizer's render as the game's clip
// Exits 1 with a message on stderr when the phrase or the render is unusable.
#include <cstdio>
#include <fstream>
#include <string>

#include "ClipFinisher.h"
#include "MidiFile.h"
#include "Phrase.h"
#include "SoundLevels.h"
#include "WavFile.h"

namespace {

using namespace Vexel::sound;

// Seconds after the clip's length that the render goes on, for the last notes to ring out.
constexpr double TailSeconds = 2.5;

void WriteMidi(const std::string& phraseFile, const std::string& out) {
    const std::vector<uint8_t> bytes = MidiFile::Write(Phrase::Load(phraseFile), TailSeconds);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) throw std::runtime_error(out + " cannot be written");
}

void Finish(const std::string& phraseFile, const std::string& render, const std::string& out) {
    const Audio clip = ClipFinisher::Finish(WavFile::Read(render), Phrase::Load(phraseFile));
    WavFile::Write(out, clip);
    std::printf("%s: %.2f s, loudness %.1f dB, peak %.1f dB\n", out.c_str(), double(clip.Frames()) / clip.rate,
                SoundLevels::LoudnessDb(clip), SoundLevels::PeakDb(clip));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "midi" && argc == 4) {
            WriteMidi(argv[2], argv[3]);
            return 0;
        }
        if (command == "finish" && argc == 5) {
            Finish(argv[2], argv[3], argv[4]);
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundbuild: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: soundbuild midi PHRASE.json OUT.mid\n       soundbuild finish PHRASE.json RENDER.wav OUT.wav\n");
    return 2;
}
