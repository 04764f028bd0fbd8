#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Vexel {

// A named save of tests/scenarios/: the key-values written into the store before start-up.
class Scenario {
public:
    // The folder of the named saves next to the packaged content.
    static std::filesystem::path DefaultFolder();
    // A plain name ("first-chair") is looked up in the folder; anything with a "/" or ending in
    // ".json" is the path of a scenario file. Throws std::runtime_error when it is missing or
    // not a JSON object.
    static nlohmann::json Load(const std::string& nameOrPath, const std::filesystem::path& folder);
};

}  // namespace Vexel
