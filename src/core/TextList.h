#pragma once
#include <string_view>
#include <vector>

namespace Vexel {

// Comma-separated values held in table texts: "group,level" claims, "x,y" skill values, id lists.
class TextList {
public:
    // The parts between commas, empty parts included; one part for a text without a comma.
    static std::vector<std::string_view> Split(std::string_view text);
    // Every part as a whole number; throws std::invalid_argument on a part that is not one.
    static std::vector<int> Ints(std::string_view text);
};

}  // namespace Vexel
