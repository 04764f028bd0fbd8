#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

// The saved "Employee" record of staff groups hired at a level, in their work period.
inline nlohmann::json HiredStaff(std::initializer_list<int> groups, int level = 1) {
    nlohmann::json staff = nlohmann::json::object();
    for (int group : groups)
        staff[std::to_string(group)] = {{"EmployeeGroup", group}, {"EmployeeLevel", level}, {"workState", 1}};
    return staff;
}

// Rows of the groups work without end (no rest period).
inline void AlwaysAtWork(nlohmann::json& rows, std::initializer_list<int> groups) {
    for (auto& row : rows)
        for (int group : groups)
            if (row["Group"] == group) {
                row["WorkTime"] = -1;
                row["RestTime"] = -1;
            }
}

}  // namespace testsupport
