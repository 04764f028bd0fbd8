#pragma once
#include <cstdint>
#include <string>

namespace Vexel {

// One input field of a debug row as its edit left it: the value (0 when empty or unreadable) and
// whether its text read as a whole number.
template <class T>
struct DebugInput {
    T value = 0;
    bool readable = true;
    std::string text;
};

// The three inputs of a debug row and the last non-empty text of its value field.
struct DebugInputs {
    DebugInput<int64_t> Val;
    DebugInput<int32_t> Group;
    DebugInput<int32_t> ID;
    std::string Str;
};

// Reads a field's text the way the row does when its edit ends: empty is 0, a decimal whole
// number (white space around it and a sign allowed) is its value, anything else is 0 and unreadable.
template <class T>
DebugInput<T> ReadDebugInput(const std::string& text);

}  // namespace Vexel
