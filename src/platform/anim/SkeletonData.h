#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"

namespace platform {

class Resources;

// A named moment inside an animation that game code listens for.
struct AnimationEvent {
    std::string name;
    float time = 0;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<AnimationEvent> events;  // by time; equal times keep their written order
};

// What the stand-in knows of a skeleton, read from data/Skeletons/<name>.json:
//   {
//     "size": [1.5, 2.5],          drawn size in world units at scale 1 (default [1, 1])
//     "scale": 0.01,               the data's own scale (default 1)
//     "skins": ["default", "chuandan"],
//     "defaultSkin": "default",    optional; "default" unless given, always a skin
//     "animations": {
//       "hecheng": {"duration": 2.0, "events": [{"name": "bianxiangshui", "time": 1.2}]},
//       "daiji": {"duration": 1.0}
//     }
//   }
// Durations are seconds and positive; event times lie within their animation.
class SkeletonData {
public:
    // Throws std::invalid_argument naming the skeleton and the faulty entry.
    static SkeletonData FromJson(std::string name, const nlohmann::json& value);
    // Reads "Skeletons/<name>" once per set of resources and shares it from then on; none when it
    // is missing. Throws std::invalid_argument when the file is there but not a skeleton.
    static std::shared_ptr<const SkeletonData> Load(const Resources& resources, std::string_view name);

    const std::string& Name() const { return name_; }
    Vec2 Size() const { return size_; }
    float Scale() const { return scale_; }
    const std::vector<std::string>& Skins() const { return skins_; }
    const std::string& DefaultSkin() const { return defaultSkin_; }
    bool HasSkin(std::string_view skin) const;
    const std::vector<AnimationData>& Animations() const { return animations_; }
    // None when the skeleton has no animation of that name.
    const AnimationData* FindAnimation(std::string_view name) const;

private:
    std::string name_;
    Vec2 size_{1, 1};
    float scale_ = 1;
    std::vector<std::string> skins_;
    std::string defaultSkin_ = "default";
    std::vector<AnimationData> animations_;
};

}  // namespace platform
