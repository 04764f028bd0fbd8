#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A sound key and its clip.
struct Sound {
    static constexpr std::string_view TableName = "Sound";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Sound>> Fields();

    int32_t ID = 0;  // index of the clip in the resource holder's clip array
    std::string Key;
    std::string Path;  // packaged path of the clip; clips are played from the resource holder
    std::string Info;
};

}  // namespace Vexel
