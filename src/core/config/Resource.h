#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A named packaged resource.
struct Resource {
    static constexpr std::string_view TableName = "Resource";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Resource>> Fields();

    int32_t ID = 0;
    std::string Key;
    std::string Path;  // packaged path without extension
};

}  // namespace Vexel
