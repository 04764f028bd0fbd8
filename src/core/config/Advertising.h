#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// An advert boost: one row per level of its group.
struct Advertising {
    static constexpr std::string_view TableName = "Advertising";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Advertising>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;
    std::string Name;   // text key
    int32_t Level = 0;  // starts at 1
    std::string Description1;
    std::string Description2;  // "-1" hides the line
    std::string Description3;  // format filled with the adverts still needed
    std::string Percent;       // group 100: comma-separated, one per level
    std::string Rate;          // whole number; group 100: comma-separated choices
    int32_t WorkTime = 0;      // seconds, -1: no end
    int32_t AddTime = 0;       // seconds between bonus guests
    int32_t LvUpdate = 0;      // adverts to the next level, 0: none
    std::string Image;
    std::string Background;
};

}  // namespace Vexel
