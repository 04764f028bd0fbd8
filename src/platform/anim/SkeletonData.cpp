/*
 * Turns a skeleton's JSON into checked data and finds skins and animations in it by name. Load
 * gets the text from the resources and passes the parsed value to FromJson, which reads each
 * animation with ReadAnimation and each single value with Number or Text. The first faulty value
 * ends the reading with an exception, so no half-filled skeleton reaches a caller.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/JsonParse.h"

namespace platform {
namespace {

// The callers read a value right after testing it, so they depend on this never returning.
[[noreturn]] void Fail(const std::string& skeleton, const std::string& what) {
    throw std::invalid_argument("skeleton \"" + skeleton + "\": " + what);
}

float Number(const std::string& skeleton, const nlohmann::json& value, const std::string& what) {
    if (!value.is_number()) Fail(skeleton, what + " must be a number");
    return value.get<float>();
}

std::string Text(const std::string& skeleton, const nlohmann::json& value, const std::string& what) {
    // The type test must come first: get_ref on a value that is not a string throws the JSON
    // library's own error, not std::invalid_argument.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) Fail(skeleton, what + " must be a name");
    return value.get<std::string>();
}

AnimationData ReadAnimation(const std::string& skeleton, const std::string& name, const nlohmann::json& value) {
    std::string where = "animation \"" + name + "\"";
    // Indexing a const JSON object needs the key to be there, so contains is asked before every
    // lookup.
    if (!value.is_object() || !value.contains("duration")) Fail(skeleton, where + " needs a duration");
    AnimationData animation{name, Number(skeleton, value["duration"], where + " duration"), {}};
    // The negated test also turns away NaN, which a test for duration <= 0 would let through.
    if (!(animation.duration > 0)) Fail(skeleton, where + " duration must be positive");
    if (value.contains("events")) {
        if (!value["events"].is_array()) Fail(skeleton, where + " events must be a list");
        for (const nlohmann::json& event : value["events"]) {
            if (!event.is_object() || !event.contains("name") || !event.contains("time"))
                Fail(skeleton, where + " events need a name and a time");
            AnimationEvent read{Text(skeleton, event["name"], where + " event name"),
                                Number(skeleton, event["time"], where + " event time")};
            // Both ends are allowed: in an animation of 2 seconds, events at 0 and at 2 pass and
            // one at 2.5 fails.
            if (read.time < 0 || read.time > animation.duration) Fail(skeleton, where + " event time outside the animation");
            animation.events.push_back(std::move(read));
        }
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return animation;
}

}  // namespace

SkeletonData SkeletonData::FromJson(std::string name, const nlohmann::json& value) {
    SkeletonData data;
    data.name_ = std::move(name);
    // Messages use the stored name, because the parameter has just been moved from.
    const std::string& skeleton = data.name_;
    if (!value.is_object()) Fail(skeleton, "data must be an object");
    if (value.contains("size")) {
        const nlohmann::json& size = value["size"];
        if (!size.is_array() || size.size() != 2) Fail(skeleton, "size must be [width, height]");
        data.size_ = {Number(skeleton, size[0], "width"), Number(skeleton, size[1], "height")};
    }
    if (value.contains("scale")) data.scale_ = Number(skeleton, value["scale"], "scale");
    if (!(data.scale_ > 0)) Fail(skeleton, "scale must be positive");
    if (value.contains("defaultSkin")) data.defaultSkin_ = Text(skeleton, value["defaultSkin"], "defaultSkin");
    if (value.contains("skins")) {
        if (!value["skins"].is_array()) Fail(skeleton, "skins must be a list");
        for (const nlohmann::json& skin : value["skins"]) data.skins_.push_back(Text(skeleton, skin, "skin"));
    }
    // A default skin missing from the list goes in front: ["chuandan"] without a defaultSkin
    // becomes "default", "chuandan". A skeleton that lists no skins thus still has one.
    if (!data.HasSkin(data.defaultSkin_)) data.skins_.insert(data.skins_.begin(), data.defaultSkin_);
    if (!value.contains("animations") || !value["animations"].is_object()) Fail(skeleton, "needs an \"animations\" object");
    // The JSON object keeps its keys sorted, so animations_ is in name order rather than in the
    // order of the file.
    for (const auto& [animation, entry] : value["animations"].items())
        data.animations_.push_back(ReadAnimation(skeleton, animation, entry));
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const Resources& resources, std::string_view name) {
    const std::string path = "Skeletons/" + std::string(name);
    // The loader captures path and name by reference, so it may run only during this call.
    return resources.Parsed<SkeletonData>(path, [&]() -> std::shared_ptr<const SkeletonData> {
        std::optional<std::string> text = resources.LoadText(path);
        if (!text) return nullptr;
        nlohmann::json value;
        try {
            value = ParseJson(*text);
        } catch (const nlohmann::json::parse_error& error) {
            // A syntax error becomes std::invalid_argument like any other fault, so callers such
            // as SkeletonAnimation::LoadFields have one type to catch.
            Fail(std::string(name), std::string("not valid JSON: ") + error.what());
        }
        return std::make_shared<const SkeletonData>(FromJson(std::string(name), value));
    });
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    auto found = std::find_if(animations_.begin(), animations_.end(), [&](const AnimationData& a) { return a.name == name; });
    // The pointer leads into animations_, so whoever keeps it must also keep this skeleton alive.
    return found == animations_.end() ? nullptr : &*found;
}

}  // namespace platform
