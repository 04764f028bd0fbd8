/*
 * Copies the mixer's per-clip start records into a JSON object, replaces the file with it and
 * throws if the stream has failed.
 */
#include "audio/SoundLog.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace desktop {

void WriteSoundLog(const MixerAudio& mixer, const std::filesystem::path& file) {
    // Created as an object explicitly, so an empty record gives {} and not null.
    nlohmann::json log = nlohmann::json::object();
    for (const auto& [clip, record] : mixer.clipsStarted())
        log[clip] = {{"starts", record.starts}, {"file", record.file}, {"playable", record.playable}};
    std::ofstream out(file, std::ios::trunc);
    out << log.dump(1) << "\n";
    if (!out) throw std::runtime_error("the sound log " + file.string() + " cannot be written");
}

}  // namespace desktop
