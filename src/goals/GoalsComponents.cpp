/*
 * Makes DataExchangeCenter known to the component registry under its own name.
 */
#include "goals/GoalsComponents.h"

#include "goals/DataExchangeCenter.h"
#include "platform/ComponentRegistry.h"

namespace Vexel {

void RegisterGoalsComponents(platform::ComponentRegistry& registry) {
    registry.Register<DataExchangeCenter>("DataExchangeCenter");
}

}  // namespace Vexel
