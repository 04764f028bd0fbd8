/*
 * Does a trial build of the scene and template files and turns what goes wrong into problems.
 * CheckSceneFiles sets up one engine with the game's components registered, then passes the files
 * from ContentFiles to a single loader. Try wraps each build, so a broken file costs one problem
 * and the rest are still checked.
 */
#include "SceneFiles.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameComponents.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/SceneLoader.h"

namespace Vexel::datacheck {
namespace {

namespace fs = std::filesystem;

// The regular .json files under a folder of the data, sorted, as paths relative to the data.
std::vector<fs::path> ContentFiles(const fs::path& data, const std::string& folder, bool recursive) {
    std::vector<fs::path> files;
    const fs::path root = data / folder;
    // The directory iterators below throw on a missing folder; this makes it an empty list
    // instead.
    if (!fs::is_directory(root)) return files;
    const auto take = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().lexically_relative(data));
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(root)) take(entry);
    }
    // Directory iteration has no fixed order, so sorting keeps the report the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The empty table name makes Problem::Line print the text alone, so the text has to name the file
// itself.
void Fail(Problems& problems, std::string text) { problems.push_back({"", std::nullopt, "", std::move(text)}); }

// Files the failure of one file's build; the loader's own errors already name file and object.
template <class Build>
void Try(Problems& problems, const fs::path& file, Build build) {
    try {
        build();
    } catch (const platform::SceneDataError& error) {
        Fail(problems, error.what());
    } catch (const std::exception& error) {
        Fail(problems, file.generic_string() + ": " + error.what());
    }
}

}  // namespace

void CheckSceneFiles(const fs::path& data, Problems& problems) {
    platform::EngineServices services;
    services.resources = std::make_unique<platform::Resources>(data);
    // A fixed seed, so the generator starts from the same state on each run.
    services.random = std::make_unique<platform::RandomSource>(1);
    platform::Engine engine(std::move(services));
    // The registry has to know the components before the loader builds any objects from them.
    RegisterGameComponents(engine.registry());
    platform::SceneLoader loader(engine);
    for (const fs::path& file : ContentFiles(data, "Scenes", false)) {
        Try(problems, file, [&] { loader.CheckScene(ReadAll(data / file), file.generic_string()); });
    }
    // Unlike Scenes, this folder is searched in depth: Prefabs/a/b.json is checked,
    // Scenes/a/b.json is not.
    for (const fs::path& file : ContentFiles(data, "Prefabs", true)) {
        // With exceptions turned off, bad JSON comes back as a discarded value, which is tested
        // next.
        const nlohmann::json root = nlohmann::json::parse(ReadAll(data / file), nullptr, false);
        if (root.is_discarded()) {
            Fail(problems, file.generic_string() + ": not valid JSON");
            continue;
        }
        Try(problems, file, [&] { loader.CheckTemplate(root, file.generic_string()); });
    }
}

}  // namespace Vexel::datacheck
