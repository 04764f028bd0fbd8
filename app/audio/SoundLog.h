#pragma once
#include <filesystem>

#include "audio/MixerAudio.h"

namespace desktop {

// Writes what the mixer was asked to play (--sound-log) as one JSON object:
// { "<clip path>": { "starts": n, "file": "<sound file or empty>", "playable": true }, ... }
// Throws std::runtime_error when the file cannot be written.
void WriteSoundLog(const MixerAudio& mixer, const std::filesystem::path& file);

}  // namespace desktop
