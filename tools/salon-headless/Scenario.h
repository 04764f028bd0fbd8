#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// A named save of tests/scenarios/: the key-values written into the store before start-up.
class Scenario {
public:
    // The folder of the named saves next to the packaged content.
    static std::filesystem::path DefaultFolder();
    // A name is looked up in the folder; a path to a .json file is read as it is.
    // Throws std::runtime_error when it is missing or not a JSON object.
    static nlohmann::json Load(const std::string& nameOrPath, const std::filesystem::path& folder);
};
