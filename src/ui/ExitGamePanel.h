#pragma once

#include "ui/Windows.h"

namespace Vexel {

// The quit confirmation the back key opens when no window it may close is shown.
class ExitGamePanel : public Windows {
protected:
    platform::Button* HideButton() override;
    void Init() override;

private:
    // Saves everything, then asks the host to end the application.
    void Quit();

    platform::Subscription ok_;
};

}  // namespace Vexel
