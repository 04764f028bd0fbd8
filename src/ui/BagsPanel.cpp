/*
 * Sets the window's title and ties each language button to BeanBaseManager::SetLanguage. Init
 * walks a table of child paths and skips a path with no button, so a layout with fewer buttons
 * still works.
 */
#include "ui/BagsPanel.h"

#include <utility>

#include "core/BeanBaseManager.h"
#include "core/Utils.h"
#include "platform/LanguageCodes.h"
#include "platform/ui/Button.h"
#include "ui/Multilingual.h"

namespace Vexel {
namespace {
using platform::SystemLanguage;
// Each row pairs a child's path with the language it sets, so reordering the buttons in the layout
// without renaming them changes nothing here.
constexpr std::pair<const char*, SystemLanguage> LanguageButtons[] = {
    {"Image/Button", SystemLanguage::English},        {"Image/Button (1)", SystemLanguage::ChineseSimplified},
    {"Image/Button (2)", SystemLanguage::ChineseTraditional}, {"Image/Button (3)", SystemLanguage::French},
    {"Image/Button (4)", SystemLanguage::German},     {"Image/Button (5)", SystemLanguage::Spanish},
    {"Image/Button (6)", SystemLanguage::Turkish},    {"Image/Button (7)", SystemLanguage::Russian},
};
}  // namespace

platform::Button* BagsPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Image/Close"); }

void BagsPanel::Init() {
    if (auto* title = Utils::Find<Multilingual>(&transform(), "Image/MultilingualTxt")) title->SetKey("key_setting");
    for (auto [path, language] : LanguageButtons) {
        auto* button = Utils::Find<platform::Button>(&transform(), path);
        if (!button) continue;
        // The language is captured by value because the handler runs long after the loop variable
        // is gone.
        languageButtons_.push_back(
            button->onClick.Subscribe([language] { BeanBaseManager::SetLanguage(int32_t(language)); }));
    }
}

}  // namespace Vexel
