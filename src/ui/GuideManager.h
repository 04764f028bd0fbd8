#pragma once
#include <cstdint>

#include "ui/HintFinger.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Vexel {

// The tutorial controller. Built at start-up after the player state and the achievement book; a
// saved step of 17 or less means the tutorial was not finished, and the game starts afresh.
class GuideManager {
public:
    static constexpr int32_t FirstFinishedStep = 18;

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

    // The main canvas's hint finger ("Finger"), bound when the salon starts.
    void BindFinger(platform::GameObject* finger) { finger_.Bind(finger); }
    void ShowFinger(platform::Transform& _tran) { finger_.Show(_tran); }
    void HideFigner() { finger_.Hide(); }
    void SetFignerPos() { finger_.Follow(); }
    bool HasFingerTarget() const { return finger_.HasTarget(); }

private:
    static inline GuideManager* instance_ = nullptr;

    int32_t guidStep_ = 0;
    bool runGuide_ = false;
    bool runWeakGuide_ = false;
    HintFinger finger_;
};

}  // namespace Vexel
