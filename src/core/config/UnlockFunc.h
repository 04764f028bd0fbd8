#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// An area unlock: ID 0 the therapeutic centre, 1 the perfume research centre.
struct UnlockFunc {
    static constexpr std::string_view TableName = "UnlockFunc";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<UnlockFunc>> Fields();

    int32_t ID = 0;
    int32_t UnlockCost = 0;
    int32_t UnlockCostType = 0;
    std::string UnlockClaim;      // comma-separated values matching UnlockClaimType
    std::string UnlockClaimType;  // comma-separated kinds; "0": prestige of at least the value
    std::string Description;      // text key
};

}  // namespace Vexel
