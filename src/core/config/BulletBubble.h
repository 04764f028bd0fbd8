#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A set of three scrolling comments.
struct BulletBubble {
    static constexpr std::string_view TableName = "BulletBubble";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<BulletBubble>> Fields();

    int32_t ID = 0;
    int32_t Odds = 0;         // set number, unique; -1: no set
    int32_t TargetGroup = 0;  // group whose comments this set gives
    std::string Description;
    std::string Dailog1;  // text key
    std::string Dailog2;  // text key
    std::string Dailog3;  // text key
};

}  // namespace Vexel
