#pragma once
#include <vector>

#include "ui/Windows.h"

namespace Vexel {

// A language picker with eight buttons that no feature opens. Its choice is not saved.
class BagsPanel : public Windows {
protected:
    platform::Button* HideButton() override;
    void Init() override;

private:
    std::vector<platform::Subscription> languageButtons_;
};

}  // namespace Vexel
