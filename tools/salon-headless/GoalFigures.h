#pragma once
#include <nlohmann/json.hpp>

// The goals as the task window lists them: every achievement group with the tiers its counter
// has reached and the counter, and every daily task on offer with its progress.
struct GoalFigures {
    static void Add(nlohmann::ordered_json& report);
};
