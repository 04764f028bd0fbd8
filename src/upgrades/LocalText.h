#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Vexel {

// Texts shown to the player from table keys: every key is resolved through the Language table
// before it is formatted or joined, so no raw key or unfilled placeholder reaches the screen.
class LocalText {
public:
    // The text of a key in the interface language; the key itself when it has none.
    static std::string Of(std::string_view key);
    // The text of `formatKey` filled with the arguments as given ("{0}", "{1}", ...).
    static std::string Format(std::string_view formatKey, const std::vector<std::string>& arguments);
    // The texts of the keys joined with the separator.
    static std::string Join(const std::vector<std::string>& keys, std::string_view separator);
};

}  // namespace Vexel
