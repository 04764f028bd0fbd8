#pragma once
#include <functional>
#include <string>

#include "platform/Handle.h"
#include "ui/Windows.h"

namespace Vexel {

class Multilingual;

// The settings window: the sound toggle (saved), the language list, and the copy of the player
// community's contact number. Showing it clears the settings badge.
class SettingPanel : public Windows {
public:
    // The HUD puts its settings badge away here once it exists.
    static inline std::function<void()> HideSettingBadge;

    void LoadFields(platform::FieldReader& fields) override;
    void SoundToggle();
    void LanguageChange();

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    void ShowSoundState();

    platform::Handle<Multilingual> SoundTxt;
    std::string contactNumber_;
    platform::Subscription sound_;
    platform::Subscription language_;
    platform::Subscription copy_;
};

}  // namespace Vexel
