#pragma once
#include <string>
#include <string_view>

#include "core/EnumNames.h"
#include "platform/FieldReader.h"

namespace Vexel {

// Reads an enumeration field of scene data written as its member name ("Barber").
template <class E>
bool ReadEnumField(platform::FieldReader& fields, std::string_view key, E& out) {
    std::string name;
    if (!fields.Read(key, name)) return false;
    const auto value = EnumFromName<E>(name);
    if (!value) fields.Fail(key, "no member named '" + name + "'");
    out = *value;
    return true;
}

}  // namespace Vexel
