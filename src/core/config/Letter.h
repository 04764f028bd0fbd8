#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A letter or secret recipe brought by the postman.
struct Letter {
    static constexpr std::string_view TableName = "Letter";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Letter>> Fields();

    int32_t ID = 0;
    std::string Name;  // text key
    int32_t Type = 0;  // 0 rewards only, 1 letter, 2 secret recipe
    int32_t AwardCurrency = 0;
    int32_t CurrencyType = 0;  // 1 gold, otherwise silver
    int32_t AwardPrestige = 0;
    std::string ProductClaim1;  // "g1,g2,g3" or "-1"
    std::string ProductClaim2;  // "g1,g2,g3" or "-1"
    int32_t Odd1 = 0;           // percent
    int32_t Odd2 = 0;           // percent
    int32_t ViewAd = 0;         // 1: revealed by an advert, -1: not
    int32_t GoldUnlock = 0;
    std::string Description;  // text key
};

}  // namespace Vexel
