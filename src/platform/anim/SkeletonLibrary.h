#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/SkeletonData.h"

namespace platform {

// Reads skeletons by name from <data>/Skeletons/<name>.json, once each. A missing or
// unreadable skeleton is logged on first use and reads as none from then on.
class SkeletonLibrary {
public:
    explicit SkeletonLibrary(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {}

    std::shared_ptr<const SkeletonData> Find(std::string_view name);

private:
    std::shared_ptr<const SkeletonData> Load(const std::string& name) const;

    std::filesystem::path dataRoot_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded_;
};

}  // namespace platform
