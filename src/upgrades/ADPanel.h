#pragma once
#include <cstdint>
#include <optional>

#include "core/config/Advertising.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Vexel {

class Multilingual;

// The offer of one advert boost, opened by its HUD offer with the boost's row at the group's
// level: what the boost does, how long, how many more adverts reach the next level. Confirm plays
// the group's rewarded advert; once it was watched the boost is granted (silver at once for 100,
// a timed flag for the others) and the window closes.
class ADPanel : public Windows {
public:
    // The silver offered by the wealth boost (group 100), drawn when its offer is shown.
    static inline int64_t TipsNum = 0;

    // The wealth offer: a Rate choice drawn at random, times the tip income per minute, times the
    // Percent entry of the level (the last entry for a level past the list).
    static int64_t WealthOffer(const Advertising& row, int32_t level, int64_t tipsPerMinute);

    void OnConfirmClick();
    void OnRewardVideoCompleted();

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;
    void WindowHided() override { HideBackgrounds(); }

private:
    void HideBackgrounds();

    platform::Handle<Multilingual> Title;
    platform::Handle<Multilingual> InfoTxt;
    platform::Handle<Multilingual> Info2;
    platform::Handle<Multilingual> Multiply;
    platform::Handle<Multilingual> Number;
    platform::Handle<Multilingual> Tips;
    platform::Handle<platform::Button> Confirm;
    platform::Handle<platform::Button> Cancel;
    platform::Handle<platform::GameObject> BigMessageBg;
    platform::Handle<platform::GameObject> SmallMessageBg;
    std::optional<Advertising> advertising;
    platform::Subscription confirmClick_;
    platform::Subscription cancelClick_;
};

}  // namespace Vexel
