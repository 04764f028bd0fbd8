/*
 * Reads an animator's states and transitions from JSON and answers lookups by name. FromJson
 * checks as it reads and throws at the first fault, so a controller it returns has at least one
 * state, unique state names, a known default state and transitions whose ends exist. States come
 * first because the later checks look names up among them.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr std::string_view kAnyState = "*";

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument("animator: " + what); }

std::string Name(const nlohmann::json& value, const char* key, const std::string& where) {
    // The order matters: [] on a const JSON value needs the key to exist, and get_ref needs a
    // string.
    if (!value.contains(key) || !value[key].is_string() || value[key].get_ref<const std::string&>().empty())
        Fail(where + " needs a \"" + key + "\" name");
    return value[key].get<std::string>();
}

}  // namespace

AnimatorController AnimatorController::FromJson(const nlohmann::json& value) {
    AnimatorController controller;
    if (!value.is_object() || !value.contains("states") || !value["states"].is_array() || value["states"].empty())
        Fail("needs a \"states\" list");
    for (const nlohmann::json& state : value["states"]) {
        if (!state.is_object()) Fail("a state must be an object");
        AnimatorStateData read{Name(state, "name", "a state"), 0, state.value("loop", false)};
        // FindState returns the first match, so a second state of the same name could never be
        // reached.
        if (controller.FindState(read.name)) Fail("state \"" + read.name + "\" is listed twice");
        // Tested as the float that is stored, so a tiny number that rounds to 0 is refused too.
        if (!state.contains("duration") || !state["duration"].is_number() || !(state["duration"].get<float>() > 0))
            Fail("state \"" + read.name + "\" needs a positive duration");
        read.duration = state["duration"].get<float>();
        controller.states_.push_back(std::move(read));
    }
    controller.defaultState_ = value.contains("defaultState") ? Name(value, "defaultState", "the animator")
                                                              : controller.states_.front().name;
    if (!controller.FindState(controller.defaultState_)) Fail("default state \"" + controller.defaultState_ + "\" is unknown");

    // The conditional makes a temporary that the reference keeps alive; a missing list counts as
    // empty.
    const nlohmann::json& transitions = value.contains("transitions") ? value["transitions"] : nlohmann::json::array();
    if (!transitions.is_array()) Fail("transitions must be a list");
    for (const nlohmann::json& transition : transitions) {
        if (!transition.is_object()) Fail("a transition must be an object");
        AnimatorTransition read{Name(transition, "from", "a transition"), Name(transition, "to", "a transition"), std::nullopt};
        if (transition.contains("trigger")) read.trigger = Name(transition, "trigger", "a transition");
        if (read.from != kAnyState && !controller.FindState(read.from)) Fail("transition from unknown state \"" + read.from + "\"");
        if (!controller.FindState(read.to)) Fail("transition to unknown state \"" + read.to + "\"");
        // A transition without a trigger is taken when its source finishes, and "*" names no
        // single state that could.
        if (read.from == kAnyState && !read.trigger) Fail("a transition from any state needs a trigger");
        controller.transitions_.push_back(std::move(read));
    }
    return controller;
}

const AnimatorStateData* AnimatorController::FindState(std::string_view name) const {
    auto found = std::find_if(states_.begin(), states_.end(), [&](const AnimatorStateData& s) { return s.name == name; });
    // The pointer leads into states_, so it must not outlive this controller.
    return found == states_.end() ? nullptr : &*found;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    // Transitions without a trigger never match, not even for an empty name.
    return std::any_of(transitions_.begin(), transitions_.end(),
                       [&](const AnimatorTransition& t) { return t.trigger && *t.trigger == trigger; });
}

}  // namespace platform
