#pragma once
#include <vector>

#include "core/config/Adorn.h"
#include "platform/Handle.h"
#include "ui/Windows.h"
#include "upgrades/PurchaseCheck.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class ImageText;
class Multilingual;

// The window that builds a decoration or station (level 0 to 1) or raises it one level: what the
// next level gives, needs and costs, the buy button, and the advert that tops up a small silver
// shortfall. Opened with the row of the group's current level.
class AdornInfoPanel : public Windows {
public:
    static constexpr int EffectLines = 13;

    Adorn CurrAdorn;
    Adorn NextAdorn;

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;
    void WindowShowed() override;
    void WindowHided() override;

private:
    void ShowEffects();
    void ShowClaimLine(const PurchaseCheck& check);
    void ShowPrice(const PurchaseCheck& check);
    void ShowEnableState(const PurchaseCheck& check);
    void OnConfirmClick();
    void Buy();
    void OnPriceDifferenceClick();
    void AdComplete();

    platform::Handle<Multilingual> NameLv;
    platform::Handle<Multilingual> Describe;
    platform::Handle<platform::Image> Icon;
    platform::Handle<platform::Button> ConfirmDisable;
    platform::Handle<platform::Button> ConfirmEnable;
    platform::Handle<Multilingual> ConfirmTxt;
    platform::Handle<ImageText> ConfirmInfo;
    platform::Handle<ImageText> UnlockTxt;
    platform::Handle<Multilingual> level;
    platform::Handle<platform::GameObject> Unlock;
    platform::Handle<platform::GameObject> UnlockInfo;
    std::vector<platform::Handle<ImageText>> Addtion;
    platform::Handle<platform::Button> adViewBtn;
    platform::Handle<Multilingual> chajiaNum;
    platform::Handle<platform::GameObject> chajia;
    platform::Subscription confirmClick_;
    platform::Subscription advertClick_;
};

}  // namespace Vexel
