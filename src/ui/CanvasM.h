#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "ui/CanvasHud.h"
#include "ui/IconFlyControl.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class Multilingual;

// The main canvas of the salon scene. When it starts it shows the day banner, starts a fresh
// game's tutorial, plays the music, registers every window among its direct children, in child
// order, with the shared shield "ShieldPanel", gives the windows the comments layer
// "BulletBubble" and starts its routines: the banner and the appointment watch, the hint towards
// the first chair and the hint finger's clean-up. Toasts go on it. It owns the flying currency
// icons and, while it lives, is the HUD the salon reaches.
class CanvasM : public platform::Component {
public:
    static constexpr double BannerScaleSeconds = 0.2;
    static constexpr double BannerStaySeconds = 2;
    static constexpr double LabelDelaySeconds = 0.8;
    static constexpr double LabelRiseSeconds = 1.5;
    static constexpr double TipSeconds = 5;
    static constexpr double FingerStaySeconds = 10;
    // The finished tutorial closes this long after its last step.
    static constexpr double GuideCloseSeconds = 2;

    static CanvasM* Instance() { return instance_; }

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Opens the collection window of the first finished appointment when no window shows.
    void GetFinishedAppointment();

    // `count` icons fly from near `_startPos` to `_endPos`; a non-empty `num` adds a rising income
    // label ("Silver +120").
    void FlyIcon(IconFlyControl::ResType _type, platform::Vec3 _startPos, platform::Vec3 _endPos,
                 const std::string& num, int32_t count);
    // The world position of the counter of a currency, or none when the scene set none.
    std::optional<platform::Vec3> CurrencyPosition(IconFlyControl::ResType type) const;

    // The HUD counters, the targets of the flying icons: silver, gold, prestige.
    std::array<platform::Handle<platform::GameObject>, 3> Currency;
    platform::Handle<platform::GameObject> FloatBar;
    platform::Handle<Multilingual> FloatBarTxt;

private:
    void ShowDayBanner();
    void StartTutorial();
    void RegisterWindows();
    void FlyIncomeLabel(IconFlyControl::ResType type, platform::Vec3 at, const std::string& num);
    // The day banner, the first comments, then the watch for finished appointments.
    platform::Routine StartGame();
    // Points the hint finger at the first chair while the player can buy it.
    platform::Routine ShowTips();
    // A hint finger left up once the first chair is bought goes after a while.
    platform::Routine HideFigner();

    static inline CanvasM* instance_ = nullptr;
    double guideCloseTime_ = 0;
    CanvasHud hud_{*this};
};

}  // namespace Vexel
