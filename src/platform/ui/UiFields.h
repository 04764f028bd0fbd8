#pragma once
#include <string>
#include <string_view>

#include "platform/FieldReader.h"

namespace platform {

// Reads an enumeration written by name in scene data; any other name is an error listing the choices.
template <class E, class Names>
bool ReadEnum(FieldReader& fields, std::string_view key, E& out, const Names& names) {
    std::string text;
    if (!fields.Read(key, text)) return false;
    std::string choices;
    for (const auto& [name, value] : names) {
        if (name == text) {
            out = value;
            return true;
        }
        choices += (choices.empty() ? "" : ", ") + std::string(name);
    }
    fields.Fail(key, "expected one of " + choices);
}

}  // namespace platform
