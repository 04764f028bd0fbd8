#pragma once
#include <vector>

#include "CheckKinds.h"

namespace Vexel::datacheck {

// Every check, in table load order.
std::vector<Check> AllChecks();

}  // namespace Vexel::datacheck
