#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Handle.h"
#include "ui/GuideLink.h"
#include "ui/HintFinger.h"

namespace platform {
class GameObject;
class Transform;
struct Sprite;
}  // namespace platform

namespace Vexel {

class GuidePanel;

// The tutorial controller. Built at start-up after the player state and the achievement book; a
// saved step of 17 or less means the tutorial was not finished, and the game starts afresh.
//
// It owns the overlay, which the strong tutorial (the steps) and the one-off dialogs share: a
// one-off dialog shown during a step covers it, and hiding the dialog brings the step's guidance
// back; a step that changes meanwhile shows once the dialog is gone.
class GuideManager {
public:
    static constexpr int32_t FirstFinishedStep = 18;
    // In memory only, once the finished tutorial has been closed.
    static constexpr int32_t ClosedStep = 19;

    // Publishes itself, then applies the fresh-game rule.
    GuideManager();
    ~GuideManager();
    GuideManager(const GuideManager&) = delete;
    GuideManager& operator=(const GuideManager&) = delete;

    static GuideManager* Instance() { return instance_; }

    int32_t GuideStep() const { return guidStep_; }
    // Keeps the step and saves the tutorial record at once.
    void SetGuideStep(int32_t step);
    bool RunGuide() const { return runGuide_; }
    bool RunWeakGuide() const { return runWeakGuide_; }

    // The main canvas's overlay ("GuidePanel") and hint finger ("Finger"), bound when the salon
    // starts; both start hidden.
    void InitGuide(GuidePanel* _guidePanel, platform::GameObject* _hander);
    GuidePanel* Panel() const { return guidePanel_.Get(); }
    // One step of the strong tutorial: outside it only the overlay and the hint finger hide.
    void DoGuide(platform::GameObject* _target, const std::string& _info, int32_t _dialogPos, bool _showDialog,
                 std::function<void()> _action);
    // A one-off dialog, tutorial or not; `_sprite` none shows the receptionist's head.
    void ShowDialog(platform::GameObject* _target, const std::string& _info, int32_t _dialogPos, int32_t _fingerStyle,
                    bool _showDialog, std::function<void()> _action, std::shared_ptr<const platform::Sprite> _sprite);
    void HideDialog();
    // Hides the overlay, its counter and the hint finger; the step stays.
    void StopGuide();
    // Ends the strong tutorial: 19 in memory, 18 stays saved.
    void CompleteGuide();
    void SetClickNum(int32_t v);

    // The main canvas's hint finger ("Finger"), bound when the salon starts.
    void BindFinger(platform::GameObject* finger) { finger_.Bind(finger); }
    void ShowFinger(platform::Transform& _tran) { finger_.Show(_tran); }
    void HideFigner() { finger_.Hide(); }
    void SetFignerPos() { finger_.Follow(); }
    bool HasFingerTarget() const { return finger_.HasTarget(); }

private:
    // The strong step's guidance, kept to be shown again.
    struct Guidance {
        platform::Handle<platform::GameObject> target;
        std::string info;
        int32_t dialogPos = 0;
        bool showDialog = false;
        std::function<void()> action;
    };

    void ShowGuidance(const Guidance& guidance);
    void SetOverlayActive(bool active);
    void HideHintFinger();

    static inline GuideManager* instance_ = nullptr;

    int32_t guidStep_ = 0;
    bool runGuide_ = false;
    bool runWeakGuide_ = false;
    HintFinger finger_;
    platform::Handle<GuidePanel> guidePanel_;
    std::optional<Guidance> standing_;
    GuideLink link_{*this};
};

}  // namespace Vexel
