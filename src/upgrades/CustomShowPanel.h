#pragma once

#include "core/config/Customer.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class Multilingual;

// Introduces a customer group on its first visit: name, description, picture and the first-visit
// reward with its collect button. Opened by the guest spawner with the group's row.
class CustomShowPanel : public Windows {
public:
    Customer CurrCustomer;

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    void OnGetRewardClick();

    platform::Handle<Multilingual> customName;
    platform::Handle<Multilingual> desc;
    platform::Handle<platform::Image> rewardIcon;
    platform::Handle<platform::Image> icon;
    platform::Handle<Multilingual> rewardTxt;
    platform::Handle<platform::Button> getRewardEnable;
    platform::Handle<platform::GameObject> rewardGo;
    platform::Handle<platform::GameObject> rewardShowGo;
    platform::Subscription collectClick_;
};

}  // namespace Vexel
