#pragma once
#include <cstdint>

#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Windows.h"

namespace Vexel {

// The tip desk's window: take the tips, or twice as much after a rewarded advert.
class TipPanel : public Windows {
public:
    static constexpr int TakeIcons = 15;
    static constexpr int DoubleIcons = 20;

    platform::Handle<platform::Text> cancelNum;
    platform::Handle<platform::Text> confirmNum;
    platform::Handle<platform::Button> cancel;
    platform::Handle<platform::Button> confirm;

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;
    void WindowShowing() override;
    void WindowHided() override;

private:
    void ShowAmounts(int64_t balance);
    void Take();
    void Double();
    // Pays `factor` times the balance with its icons from the button and empties the desk.
    void PayOut(int64_t factor, const platform::Button& from, int icons);

    platform::Subscription cancelClick_;
    platform::Subscription confirmClick_;
    platform::Subscription settled_;
};

}  // namespace Vexel
