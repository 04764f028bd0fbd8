/*
 * Caches skeletons read from the data folder. Find answers from loaded_ and otherwise has Load
 * check the name, open the file and parse it. Failures end in Load as a log line and a null
 * result, which is cached like a skeleton.
 */
#include "platform/anim/SkeletonLibrary.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {
namespace {

// Names come from scene data: keep them inside the skeleton folder.
bool IsPlainName(std::string_view name) {
    // Subfolders are allowed: "npc/guest" passes, while "/guest", "../guest" and "npc/./guest" do
    // not. A backslash is refused on every platform, though only some treat it as a separator.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view name) {
    if (auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    std::string key(name);
    std::shared_ptr<const SkeletonData> data = Load(key);
    loaded_.emplace(key, data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Load(const std::string& name) const {
    if (!IsPlainName(name)) {
        Log::Error("Skeleton name is not a plain data name: " + name);
        return nullptr;
    }
    std::filesystem::path file = dataRoot_ / "Skeletons" / (name + ".json");
    std::ifstream in(file);
    if (!in) {
        Log::Warning("Skeleton not found: " + name);
        return nullptr;
    }
    try {
        // The handler takes std::exception because both the parser's errors and FromJson's
        // std::invalid_argument derive from it.
        return std::make_shared<const SkeletonData>(SkeletonData::FromJson(name, nlohmann::json::parse(in)));
    } catch (const std::exception& e) {
        Log::Error(std::string("Skeleton unreadable: ") + e.what());
        return nullptr;
    }
}

}  // namespace platform
