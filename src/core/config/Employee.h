#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A member of staff: one row per level of its group (level 0 not hired).
struct Employee {
    static constexpr std::string_view TableName = "Employee";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Employee>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;
    std::string Name;         // text key
    std::string Description;  // text key
    int32_t Level = 0;
    std::string Icon;
    int32_t UpdateCost = 0;  // silver price of the next level
    int32_t UpdateTime = 0;  // minutes of waiting after an upgrade
    int32_t PrestigeAddition = 0;
    std::string SkillDesc;  // format: {0}..{4} = SkillVal1, SkillVal2, SkillVal3, WorkTime, RestTime
    float SkillVal1 = 0;    // postman: shortest trip in hours
    float SkillVal2 = 0;    // postman: longest trip in hours
    float SkillVal3 = 0;
    int32_t WorkTime = 0;    // seconds, -1: none
    int32_t RestTime = 0;    // seconds, -1: none
    std::string Dialog;      // text key said on the first hire
    std::string DialogHead;  // portrait for that line
};

}  // namespace Vexel
