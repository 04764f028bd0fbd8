#pragma once
#include <string>

namespace Vexel {

// The text of a saved flag.
inline const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace Vexel
