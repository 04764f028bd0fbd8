#pragma once
#include <cstdint>

#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class Text;
}

namespace Vexel {

// The confirmation of a language, previewed in that language. OK applies and saves it and
// closes every window; No goes back to the list.
class SettingPanel_3 : public Windows {
public:
    void Confirm();

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    platform::Handle<platform::Text> privewText;
    int32_t language = 0;
    platform::Subscription ok_;
    platform::Subscription no_;
};

}  // namespace Vexel
