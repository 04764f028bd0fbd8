#pragma once
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace Vexel {

class Multilingual;

// The confirmation of the paid promotion: what the current promotion level's advert grants;
// confirm closes it and asks for the same advert as the HUD's paid promotion button.
class AdvertiseClickPanel : public Windows {
protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    void OnConfirm();

    platform::Handle<Multilingual> information;
    platform::Handle<platform::Button> confirm;
    platform::Subscription confirmClick_;
};

}  // namespace Vexel
