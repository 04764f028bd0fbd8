/*
 * Turns a scenario name or path into a JSON object of saved keys. A file that does not open, text
 * that does not parse and a root that is not an object all end in std::runtime_error with the path
 * in its message.
 */
#include "game/Scenario.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/JsonParse.h"

namespace Vexel {

std::filesystem::path Scenario::DefaultFolder() {
    return std::filesystem::path(SALON_DEFAULT_DATA_DIR).parent_path() / "tests" / "scenarios";
}

nlohmann::json Scenario::Load(const std::string& nameOrPath, const std::filesystem::path& folder) {
    // With the folder "s", "first-chair" becomes "s/first-chair.json", while "first-chair.json"
    // and "a/b" are used as they stand and the folder is ignored.
    const bool isPath = nameOrPath.ends_with(".json") || nameOrPath.find('/') != std::string::npos;
    const std::filesystem::path path = isPath ? std::filesystem::path(nameOrPath) : folder / (nameOrPath + ".json");
    std::ifstream file(path);
    if (!file) throw std::runtime_error("no scenario " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    nlohmann::json keys;
    try {
        keys = platform::ParseJson(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error("scenario " + path.string() + " is not valid JSON: " + error.what());
    }
    if (!keys.is_object())
        throw std::runtime_error("scenario " + path.string() + " is not a JSON object of saved keys");
    return keys;
}

}  // namespace Vexel
