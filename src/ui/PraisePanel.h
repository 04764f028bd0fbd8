#pragma once

#include "ui/Windows.h"

namespace Vexel {

// The store-rating prompt; accepting it marks it as done for good.
class PraisePanel : public Windows {
protected:
    platform::Button* HideButton() override;
    void Init() override;

private:
    platform::Subscription gotoMarket_;
};

}  // namespace Vexel
