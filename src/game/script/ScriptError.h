#pragma once
#include <stdexcept>

namespace Vexel {

// A script that cannot be read or run; the message names the file and the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vexel
