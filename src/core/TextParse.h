#pragma once
#include <stdexcept>
#include <string_view>

namespace Vexel {

// A text that does not read as the expected value.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "true" or "false" in any letter case, surrounding white space ignored; anything else throws.
bool ParseFlag(std::string_view text);

}  // namespace Vexel
