/*
 * Previews the language handed over by the list and applies it only on OK. UpdateUI stores the
 * choice and shows a sample text in it, while the game's own language stays unchanged until
 * Confirm sets and saves it.
 */
#include "ui/SettingPanel_3.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UIManagers.h"

namespace Vexel {

platform::Button* SettingPanel_3::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void SettingPanel_3::Init() {
    privewText = Utils::Find<platform::Text>(&transform(), "Image/Privew");
    if (auto* ok = Utils::Find<platform::Button>(&transform(), "Image/OkBtn")) {
        ok_ = ok->onClick.Subscribe([this] { Confirm(); });
    }
    if (auto* no = Utils::Find<platform::Button>(&transform(), "Image/NoBtn")) {
        no_ = no->onClick.Subscribe([this] { HideSelf(); });
    }
}

void SettingPanel_3::UpdateUI() {
    // The pointer form of any_cast gives null instead of throwing when no int32_t was passed; the
    // earlier choice then stays.
    if (const auto* picked = std::any_cast<int32_t>(&Object)) language = *picked;
    if (platform::Text* preview = privewText.Get()) {
        preview->text = DataManager::Instance().GetLanguageTxt("key_yuyanok", language);
    }
}

void SettingPanel_3::Confirm() {
    BeanBaseManager::SetLanguage(language);
    BeanManager::Instance()->SaveSystemCfg();
    UIManagers::Instance()->HideAllWindow();
    HideSelf();
}

}  // namespace Vexel
