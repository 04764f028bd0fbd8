/*
 * Turns a tap on a button under "Info" into a language and hands it to the confirmation window.
 * Init subscribes the buttons by their object names, and OnClick looks the name up in the table.
 * Nothing is applied here: the choice travels as the argument of ShowWindow.
 */
#include "ui/SettingPanel_2.h"

#include <utility>

#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/LanguageCodes.h"
#include "platform/ui/Button.h"
#include "ui/UIManagers.h"

namespace Vexel {
namespace {
using platform::SystemLanguage;
// The object names in the template are the keys, so renaming a button there without changing its
// row makes its tap do nothing.
constexpr std::pair<std::string_view, SystemLanguage> LanguageButtons[] = {
    {"Button_1", SystemLanguage::ChineseSimplified}, {"Button_2", SystemLanguage::ChineseTraditional},
    {"Button_3", SystemLanguage::English},           {"Button_4", SystemLanguage::French},
    {"Button_5", SystemLanguage::German},            {"Button_6", SystemLanguage::Spanish},
    {"Button_7", SystemLanguage::Turkish},           {"Button_8", SystemLanguage::Portuguese},
    {"Button_9", SystemLanguage::Russian},
};
}  // namespace

std::optional<int32_t> SettingPanel_2::LanguageOf(std::string_view buttonName) {
    for (auto [name, value] : LanguageButtons) {
        if (name == buttonName) return int32_t(value);
    }
    return std::nullopt;
}

platform::Button* SettingPanel_2::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void SettingPanel_2::Init() {
    platform::Transform* info = transform().Find("Info");
    if (!info) return;
    for (auto& child : info->gameObject().children()) {
        auto* button = child->GetComponent<platform::Button>();
        if (!button) continue;
        // The name is copied into the handler because the click comes long after this loop has
        // ended.
        buttons_.push_back(button->onClick.Subscribe([this, name = child->name()] { OnClick(name); }));
    }
}

void SettingPanel_2::OnClick(const std::string& name) {
    // A button that names no language opens nothing: confirming it would save a language the
    // table has no column for.
    const std::optional<int32_t> picked = LanguageOf(name);
    if (!picked) return;
    language = *picked;
    // The argument travels as a std::any holding an int32_t, and SettingPanel_3 casts to exactly
    // that type; another integer type would be ignored there.
    UIManagers::Instance()->ShowWindow("SettingPanel_2", "SettingPanel_3", language);
}

}  // namespace Vexel
