#pragma once

#include "platform/Component.h"

namespace Vexel {

// Lifts an interface rectangle above the device's unsafe strip at the bottom, once, at start.
class SafeSceen : public platform::Component {
public:
    void OnStart() override;
};

}  // namespace Vexel
