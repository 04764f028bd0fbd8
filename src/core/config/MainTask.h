#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A main-quest task, in quest order.
struct MainTask {
    static constexpr std::string_view TableName = "MainTask";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<MainTask>> Fields();

    int32_t ID = 0;
    std::string Name;          // text key
    std::string Description;   // text key
    std::string Tag;           // text key
    std::string Finished;      // goal in the form its type needs
    std::string FinishedType;  // task type as a number in text
    int32_t Reward = 0;
    int32_t RewardType = 0;
};

}  // namespace Vexel
