#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vexel {

// The tiers of one achievement group, from its Achieve rows in file order; the single values come
// from the group's last row.
struct AchieveData {
    std::vector<int32_t> Task;  // threshold of each tier
    std::vector<int32_t> reward;  // reward amount of each tier
    int32_t ID = 0;
    int32_t Group = 0;
    std::string Description;
    int32_t OtherGroup = 0;
    int32_t TaskType = 0;  // 13 decoration level, 19 hairstyle level, 14 employee level, else a counter
    int32_t type = 0;  // reward currency: 0 silver, 1 gold, 2 prestige
};

}  // namespace Vexel
