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

// The details of one customer group in the catalogue: its skill, liked hairstyles, what unlocks
// it and its first-visit reward, collected here once the group has visited.
class CustomInfoPanel : public Windows {
public:
    Customer CurrCustomer;

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    void ShowRequirements();
    void OnGetRewardClick();

    platform::Handle<Multilingual> Name;
    platform::Handle<Multilingual> Info;
    platform::Handle<Multilingual> Desc;
    platform::Handle<Multilingual> LikeHair;
    platform::Handle<Multilingual> NeedPrestige;
    platform::Handle<Multilingual> NeedHair;
    platform::Handle<Multilingual> NeedAdorn;
    platform::Handle<Multilingual> RewardNum;
    platform::Handle<Multilingual> Need;
    platform::Handle<platform::Image> RewardIcon;
    platform::Handle<platform::Button> GetRewardEnable;
    platform::Handle<platform::Button> GetRewardDisable;
    platform::Handle<platform::GameObject> RewardGo;
    platform::Handle<platform::Image> CustomerIcon;
    platform::Handle<platform::Button> Store;
    platform::Handle<platform::GameObject> LikeHairGo;
    platform::Handle<platform::GameObject> NeedPrestigeGo;
    platform::Handle<platform::GameObject> NeedHairGo;
    platform::Handle<platform::GameObject> NeedAdornGo;
    platform::Subscription collectClick_;
};

}  // namespace Vexel
