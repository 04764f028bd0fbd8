#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct AnimatorStateData {
    std::string name;
    float duration = 0;  // seconds; a looping state never finishes
    bool loop = false;
};

struct AnimatorTransition {
    std::string from;                    // a state, or "*" for any state
    std::string to;
    std::optional<std::string> trigger;  // none: taken when `from` finishes
};

// The states and transitions of an interface animator, as scene data:
//   {
//     "defaultState": "Idle",          optional; the first state unless given
//     "states": [{"name": "Idle", "duration": 1, "loop": true}, {"name": "Shuffle", "duration": 1.5}],
//     "transitions": [
//       {"from": "*", "to": "Shuffle", "trigger": "Open"},
//       {"from": "Shuffle", "to": "Idle"}
//     ]
//   }
// The triggers are the names the transitions use. Trigger transitions are tried in the
// order written.
class AnimatorController {
public:
    // Throws std::invalid_argument for unknown states, repeated names or durations that are not positive.
    static AnimatorController FromJson(const nlohmann::json& value);

    const std::string& DefaultState() const { return defaultState_; }
    const AnimatorStateData* FindState(std::string_view name) const;
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    bool HasTrigger(std::string_view trigger) const;

private:
    std::vector<AnimatorStateData> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace platform
