#pragma once
#include <nlohmann/json.hpp>

// What the end of a run shows of the staff: each hired employee, working or resting, and the
// jobs it did during the run.
class StaffFigures {
public:
    static void Add(nlohmann::ordered_json& report);
};
