#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Windows.h"

namespace Vexel {

// The language list: one button per language under "Info", each opening the confirmation.
class SettingPanel_2 : public Windows {
public:
    // The language of a button of the list ("Button_1" .. "Button_9"), none for any other name.
    static std::optional<int32_t> LanguageOf(std::string_view buttonName);

    void OnClick(const std::string& name);

protected:
    platform::Button* HideButton() override;
    void Init() override;

private:
    int32_t language = 0;
    std::vector<platform::Subscription> buttons_;
};

}  // namespace Vexel
