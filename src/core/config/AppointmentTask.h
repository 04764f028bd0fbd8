#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// An appointment offered to guests of a customer group.
struct AppointmentTask {
    static constexpr std::string_view TableName = "AppointmentTask";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<AppointmentTask>> Fields();

    int32_t ID = 0;     // unique across all groups
    std::string Name;   // text key
    int32_t Group = 0;  // customer group
    std::string TaskName;
    int32_t TimeHour = 0;  // hours until done
    int32_t AwardPrestige = 0;
    int32_t AwardCurrency = 0;
    int32_t CurrencyType = 0;
    int32_t NeedPrestige = 0;
    int32_t Odd = 0;         // percent chance of the offer
    std::string InfoBegin;   // text key
    std::string InfoGet;     // text key
    std::string InfoFinish;  // text key
};

}  // namespace Vexel
