#pragma once

#include "core/config/Hair.h"
#include "platform/Event.h"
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

// The window that researches a hairstyle (level 0 to 1, after which barber guests can ask for it)
// or raises its level, with the advert that tops up a small silver shortfall. Opened with the row
// of the hairstyle's current level.
class HairInfoPanel : public Windows {
public:
    Hair Current;
    Hair NextLv;

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;
    void WindowShowed() override;

private:
    void ShowClaims(const PurchaseCheck& check);
    void OnBuyClick();
    void OnPriceDifferenceClick();
    void AdComplete();
    // Pays and raises the level; true when bought.
    bool BuyNow();

    platform::Handle<platform::Button> goButton;
    platform::Handle<platform::Button> disableBtn;
    platform::Handle<platform::GameObject> buttonGroup;
    platform::Handle<ImageText> unlockCostNum;
    platform::Handle<Multilingual> buttonTxt;
    platform::Handle<Multilingual> buttonTxtFull;
    platform::Handle<platform::Image> Icon;
    platform::Handle<Multilingual> Name;
    platform::Handle<Multilingual> Desc;
    platform::Handle<Multilingual> TimeInfo;
    platform::Handle<Multilingual> CostInfo;
    platform::Handle<Multilingual> NextInfo;
    platform::Handle<Multilingual> FacaiInfo;
    platform::Handle<platform::GameObject> Time;
    platform::Handle<platform::GameObject> Cost;
    platform::Handle<platform::GameObject> Next;
    platform::Handle<platform::GameObject> Facai;
    platform::Handle<platform::Button> adViewBtn;
    platform::Handle<Multilingual> chajiaNum;
    platform::Handle<platform::GameObject> chajia;
    platform::Subscription buyClick_;
    platform::Subscription advertClick_;
};

}  // namespace Vexel
