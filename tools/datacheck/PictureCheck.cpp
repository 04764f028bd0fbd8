/*
 * Gathers the picture paths and skeleton names the data refers to, then files a problem for each
 * one it cannot resolve. Gather picks the files to read, and Collect walks their JSON into a
 * References, which remembers the first file that mentioned a name. CheckPictures then holds those
 * names against the files on disk and the art table. Emoji come last, and only when a set could be
 * opened.
 */
#include "PictureCheck.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/render/ArtTable.h"
#include "platform/render/EmojiSet.h"

namespace Vexel::datacheck {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* ArtFile = "Textures/art.json";

// Where each picture is referred to first: path -> file.
struct References {
    // Both maps are filled with emplace, which leaves an existing key alone. A picture used by ten
    // scenes therefore gives one problem, under the first file that was read.
    std::map<std::string, std::string> pictures;
    std::map<std::string, std::string> skeletons;
};

// Parse errors become a problem under `name` and an empty result, so the caller can go on with the
// next file. A file that cannot be opened ends the same way, because parsing a failed stream
// throws.
std::optional<Json> Read(const fs::path& file, const std::string& name, Problems& problems) {
    std::ifstream in(file);
    try {
        return Json::parse(in);
    } catch (const std::exception& error) {
        problems.push_back({name, std::nullopt, "", std::string("is not valid JSON: ") + error.what()});
        return std::nullopt;
    }
}

// Recurses through arrays and nested objects at any depth. A string counts as a picture by its
// "Textures/" prefix, whatever its key, but as a skeleton by its key alone.
void Collect(const Json& json, const std::string& file, References& found) {
    if (json.is_array()) {
        for (const Json& item : json) Collect(item, file, found);
        return;
    }
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            if (text.starts_with("Textures/")) found.pictures.emplace(text, file);
            if (key == "skeleton") found.skeletons.emplace(text, file);
        } else {
            Collect(value, file, found);
        }
    }
}

// The reading order decides which file a problem names: the declared sprites first, then Scenes,
// then Prefabs.
References Gather(const fs::path& data, Problems& problems) {
    References found;
    if (auto declared = fs::path(data / "Textures/sprites.json"); fs::is_regular_file(declared)) {
        if (auto json = Read(declared, "Textures/sprites.json", problems); json && json->is_object()) {
            // The keys are the picture paths; the sizes beside them play no part here.
            for (const auto& [path, size] : json->items()) found.pictures.emplace(path, "Textures/sprites.json");
        }
    }
    for (const char* folder : {"Scenes", "Prefabs"}) {
        std::error_code error;
        // The error_code overload does not throw, so a data folder without one of the two is
        // simply passed over.
        if (!fs::is_directory(data / folder, error)) continue;
        std::set<fs::path> files;  // in name order, so the report is the same on every machine
        for (const auto& entry : fs::recursive_directory_iterator(data / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.insert(entry.path());
        }
        for (const fs::path& file : files) {
            const std::string name = fs::relative(file, data).generic_string();
            if (auto json = Read(file, name, problems)) Collect(*json, name, found);
        }
    }
    return found;
}

}  // namespace

void CheckPictures(const fs::path& data, const std::optional<fs::path>& emojiFolder, Problems& problems) {
    const References found = Gather(data, problems);
    platform::ArtTable table;
    // Without an art file the table stays empty, so pictures must then be found on disk.
    if (fs::is_regular_file(data / ArtFile)) {
        try {
            std::ifstream in(data / ArtFile);
            table = platform::ArtTable::Parse(Json::parse(in));
        } catch (const std::exception& error) {
            problems.push_back({ArtFile, std::nullopt, "", error.what()});
            // Stops here because an unreadable table would make the lookups below report names
            // that may well be in it.
            return;
        }
    }
    const platform::Resources resources(data);
    for (const auto& [path, file] : found.pictures) {
        if (resources.FindFile(path, {".png", ".svg"}) || table.Picture(path)) continue;
        problems.push_back({file, std::nullopt, "",
                            "picture \"" + path + "\" has neither a PNG or SVG file under the data folder nor an "
                            "entry in " + ArtFile});
    }
    for (const auto& [skeleton, file] : found.skeletons) {
        if (table.Pose(skeleton, "default", "")) continue;
        problems.push_back({file, std::nullopt, "", "skeleton \"" + skeleton + "\" has no entry in " + ArtFile});
    }
    // No folder, or a folder that does not open as a set, ends the check without a problem.
    const auto emoji = emojiFolder ? platform::EmojiSet::Open(*emojiFolder) : std::nullopt;
    if (!emoji) return;
    for (const std::string& name : table.EmojiNames()) {
        if (!emoji->Has(name)) {
            problems.push_back({ArtFile, std::nullopt, "emoji",
                                "\"" + name + "\" is not in the emoji set " + std::string(platform::EmojiSet::Name)});
        }
    }
}

}  // namespace Vexel::datacheck
