#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "core/config/Product.h"
#include "platform/DateTime.h"

namespace Vexel {

// A record member reached through its getter and setter, for members whose setter raises an event.
template <class R, class T>
struct Property {
    T (R::*get)() const;
    void (R::*set)(T);
};

// One member of a saved record: its JSON name and where it lives. A record lists its members in
// declaration order, which is the order of its stored JSON.
template <class R>
struct RecordField {
    using Member = std::variant<int32_t R::*, int64_t R::*, bool R::*, platform::DateTime R::*, Product R::*,
                                Property<R, int32_t>, Property<R, bool>>;

    std::string_view name;
    Member member;
};

}  // namespace Vexel
