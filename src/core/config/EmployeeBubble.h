#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// An employee speech line.
struct EmployeeBubble {
    static constexpr std::string_view TableName = "EmployeeBubble";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<EmployeeBubble>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;  // employee group, -1 for the barbers
    std::string Dialog;
    int32_t Odds = 0;         // situation in which it may be said
    int32_t Probability = 0;  // percent
    int32_t CDTime = 0;
};

}  // namespace Vexel
