#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Vexel {

// One member of a configuration row: its JSON member name and where it is stored.
template <class Row>
struct RowField {
    using Member = std::variant<int32_t Row::*, int64_t Row::*, float Row::*, std::string Row::*>;

    std::string_view name;
    Member member;
};

}  // namespace Vexel
