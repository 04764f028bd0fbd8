#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Vexel {

// Fills composite formats written in the tables ("{0} guests in {1} s"). Formats come from data,
// so nothing in them may fail: "{n}" takes argument n, "{{" and "}}" are literal braces, and any
// other placeholder (an index without an argument, a format or alignment suffix, stray braces)
// stays in the text as written.
class TextFormat {
public:
    static std::string Format(std::string_view format, const std::vector<std::string>& arguments);
};

}  // namespace Vexel
