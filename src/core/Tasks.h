#pragma once
#include "platform/Component.h"

namespace Vexel {

// A marker component placed in scenes; it has no members and no behaviour.
class Tasks : public platform::Component {};

}  // namespace Vexel
