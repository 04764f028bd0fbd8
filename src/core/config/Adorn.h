#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A decoration or station: one row per level of its group; costs and claims are those of the next
// level, effects those in force at this level.
struct Adorn {
    static constexpr std::string_view TableName = "Adorn";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Adorn>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;             // also the service id of the seats it builds
    int32_t Level = 0;             // 0: not built
    std::string Name;              // text key
    std::string Description;       // text key
    int64_t NormalUnlockCost = 0;  // silver price of the next level; -1 in a group's first row: built from the start
    int32_t UnlockCost = 0;        // gold price of the next level
    int32_t PrestigeClaim = 0;     // below 1: none
    int32_t HairClaim = 0;         // hairstyle group to research first; below 1: none
    int32_t LetterClaim = 0;       // letter to receive first; below 1: none
    int32_t PrestigeAddition = 0;  // shown
    int32_t PrestigeAllVal = 0;    // paid
    int32_t SpeedAddition = 0;
    int32_t SpeedAdditionAllVal = 0;  // percent
    int32_t TipAddition = 0;
    int32_t TipAdditionAllVal = 0;  // silver per minute added to the tip desk
    int32_t TipMax = 0;
    int32_t TipMaxAllVal = 0;  // tip-desk cap
    int32_t OtherCost = 0;
    int32_t OtherCostAllVal = 0;  // service price of a beauty seat
    int64_t Output = 0;
    int64_t OutputAllVal = 0;  // silver tipped every 30 s
    int32_t PrayADNum = 0;     // wishing pool: advert wishes per day
    int32_t PrayNum = 0;
    int32_t PrayAllNum = 0;  // wishing pool: free wishes per day
    int32_t GetItemNum = 0;
    int32_t GetItemAllNum = 0;
    int32_t UseCount = 0;
    int32_t UseAllCount = 0;
    int32_t MakeTime = 0;     // production line: minutes per product
    int32_t MakeCost = 0;     // production line: silver per product
    int32_t ItemGroup = 0;    // production line: product group made
    int32_t ComingTime = 0;   // train station: seconds between trains
    int32_t CustomerNum = 0;  // train station: guests per train
    int32_t MiniGameMax = 0;  // lucky-bag plays
    int32_t AuctiontPer = 0;  // auction: percent added to both price ends
    std::string Icon;         // picture folder; the picture of level n is Icon/n
    std::string ShopType;     // comma-separated effect codes shown in the list
};

}  // namespace Vexel
