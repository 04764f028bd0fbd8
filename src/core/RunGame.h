#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace Vexel {

// A button that opens the scene "Test" through the loading screen.
class RunGame : public platform::Component {
public:
    void OnCreate() override;

private:
    platform::Subscription click_;
};

}  // namespace Vexel
