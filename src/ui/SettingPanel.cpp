/*
 * Wires the settings window: Init finds the controls and subscribes their clicks, and UpdateUI
 * refreshes the sound label and retires the settings badge. The mute flag lives in
 * BeanBaseManager, so the label is always derived from it and the panel keeps no copy. The contact
 * number comes from the template's fields through LoadFields and is read only when the copy button
 * is tapped.
 */
#include "ui/SettingPanel.h"

#include "core/BeanManager.h"
#include "core/ClipboardHelper.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "platform/FieldReader.h"
#include "platform/ui/Button.h"
#include "ui/Multilingual.h"
#include "ui/UIManagers.h"

namespace Vexel {

void SettingPanel::LoadFields(platform::FieldReader& fields) { fields.Read("contactNumber", contactNumber_); }

platform::Button* SettingPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void SettingPanel::Init() {
    SoundTxt = Utils::Find<Multilingual>(&transform(), "Info/Sound/Button/MultilingualTxt");
    if (auto* sound = Utils::Find<platform::Button>(&transform(), "Info/Sound/Button")) {
        sound_ = sound->onClick.Subscribe([this] { SoundToggle(); });
    }
    if (auto* language = Utils::Find<platform::Button>(&transform(), "Info/Language/Button")) {
        language_ = language->onClick.Subscribe([this] { LanguageChange(); });
    }
    if (auto* copy = Utils::Find<platform::Button>(&transform(), "CopyBtn")) {
        copy_ = copy->onClick.Subscribe([this] { ClipboardHelper::Copy(contactNumber_); });
    }
}

void SettingPanel::UpdateUI() {
    ShowSoundState();
    BeanManager* beans = BeanManager::Instance();
    if (!beans->GetSettingRedDot()) return;
    // The hook is empty until the HUD sets it, and calling an empty std::function throws. The flag
    // below is cleared either way.
    if (HideSettingBadge) HideSettingBadge();
    beans->SetSettingRedDot(false);
}

void SettingPanel::ShowSoundState() {
    if (Multilingual* label = SoundTxt.Get()) label->SetKey(BeanBaseManager::IsMute() ? "key_off" : "key_on");
}

void SettingPanel::SoundToggle() {
    SoundManager* sound = SoundManager::Instance();
    // The flag flips, the label follows and the setting is saved even when there is no
    // SoundManager; only the playback is skipped.
    if (BeanBaseManager::IsMute()) {
        BeanBaseManager::SetIsMute(false);
        if (sound) sound->PlayMusic(sound->MusicClip);
    } else {
        BeanBaseManager::SetIsMute(true);
        if (sound) sound->StopPlay();
    }
    ShowSoundState();
    BeanManager::Instance()->SaveSystemCfg();
}

void SettingPanel::LanguageChange() { UIManagers::Instance()->ShowWindow("SettingPanel", "SettingPanel_2"); }

}  // namespace Vexel
