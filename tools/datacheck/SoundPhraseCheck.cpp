/*
 * Holds the sound clips against their phrase files in two passes. The first takes the clips the
 * manifest declares, the second those the Sound table adds, and both ask PhraseProblem for the
 * first thing wrong with a clip. The declared lengths are read once, up front, and shared by both
 * passes.
 */
#include "SoundPhraseCheck.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Phrase.h"
#include "platform/Resources.h"

namespace Vexel::datacheck {
namespace {

constexpr const char* Manifest = "Sounds/clips.json";

// Returns path to length in seconds. A missing or unparsable manifest is reported once and gives
// an empty map, so the clips of the Sound table then count as undeclared.
std::map<std::string, double> DeclaredClips(const std::filesystem::path& data, Report& report) {
    std::map<std::string, double> clips;
    std::ifstream in(data / Manifest);
    if (!in) {
        report.Whole("the sound manifest is missing");
        return clips;
    }
    try {
        const nlohmann::json manifest = nlohmann::json::parse(in);
        for (auto& [path, length] : manifest.items()) {
            // An entry without a number is reported and left out of the map, so a Sound row using
            // it is also treated as undeclared.
            if (length.is_number()) clips[path] = length.get<double>();
            else report.Whole(path + ": the length must be a number of seconds");
        }
    } catch (const nlohmann::json::exception& error) {
        report.Whole(std::string("is not valid JSON: ") + error.what());
    }
    return clips;
}

// The problem with the phrase of a clip, if any.
std::optional<std::string> PhraseProblem(const std::filesystem::path& data, const std::string& clip,
                                         const std::map<std::string, double>& declared) {
    const std::string phraseFile = clip + ".phrase.json";
    // The tests run from the phrase file to its declaration to its length, and the first failure
    // is the one returned.
    if (!std::filesystem::is_regular_file(data / phraseFile)) return clip + " has no phrase " + phraseFile;
    try {
        const sound::Phrase phrase = sound::Phrase::Load(data / phraseFile);
        auto length = declared.find(clip);
        if (length == declared.end()) return clip + " is not declared in " + Manifest;
        // Allows a millisecond of rounding: 1.5 against 1.5004 passes, 1.5 against 1.502 is
        // reported.
        if (std::fabs(length->second - phrase.length) > 0.001)
            return clip + " is declared " + std::to_string(length->second) + " s long but its phrase lasts " +
                   std::to_string(phrase.length) + " s";
    } catch (const sound::PhraseError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace

void CheckSoundPhrases(const std::filesystem::path& data, const Tables& tables, Problems& problems) {
    Report manifest(problems, Manifest, "-");
    const std::map<std::string, double> declared = DeclaredClips(data, manifest);
    for (const auto& [clip, length] : declared) {
        // Tested before the path is joined to the data folder, so no file outside it is looked up.
        if (!platform::Resources::IsSafePath(clip)) {
            manifest.Whole(clip + " leaves the data folder");
            continue;
        }
        if (auto problem = PhraseProblem(data, clip, declared)) manifest.Whole(*problem);
    }
    try {
        const Table& sounds = tables["Sound"];
        Report report(problems, "Sound", "Path");
        for (size_t row = 0; row < sounds.Size(); ++row) {
            const std::string& clip = sounds.Text(row, "Path");
            // Declared clips had their turn in the first pass; skipping them avoids a second
            // report. What remains can fail for its phrase or for being undeclared, not for its
            // length.
            if (!platform::Resources::IsSafePath(clip) || declared.contains(clip)) continue;  // unsafe: SafePath says so
            if (auto problem = PhraseProblem(data, clip, declared)) report.Row(row, *problem);
        }
    } catch (const Tables::Unavailable&) {
        // The Sound table did not load; that is reported already.
    }
}

}  // namespace Vexel::datacheck
