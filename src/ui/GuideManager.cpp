#include "ui/GuideManager.h"

#include <string>

#include "core/BeanManager.h"
#include "core/Res.h"
#include "goals/AchieveManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/GuidePanel.h"

namespace Vexel {
namespace {

// The receptionist speaks the one-off dialogs that name no speaker.
constexpr const char* DefaultHead = "qiantai";

// The tutorial buys one decoration and one hairstyle, on the first day, with nobody hired.
constexpr int32_t kLevelsTheTutorialBuys = 2;

bool ProgressBeyondTheTutorial(const BeanManager& beans) {
    // Today's login is already counted when it is a new day: a player who left the tutorial
    // yesterday has played on one day only.
    const int32_t daysPlayed = beans.GetPlayerLoginDays() - (beans.GetplayerNewDay() ? 1 : 0);
    return beans.LevelsBought() > kLevelsTheTutorialBuys || daysPlayed > 1 || beans.AnyStaffHired();
}

}  // namespace

GuideManager::GuideManager() {
    instance_ = this;
    BeanManager& beans = *BeanManager::Instance();
    const int32_t saved = beans.GuideStep;
    if (saved < FirstFinishedStep && ProgressBeyondTheTutorial(beans)) {
        // A step that reads but is wrong (a flipped bit) must not throw away a salon grown for days.
        platform::Log::Warning("Saved tutorial step " + std::to_string(saved) +
                               " belongs to a new game, but the save shows play beyond the tutorial; the tutorial "
                               "counts as finished");
        SetGuideStep(FirstFinishedStep);
        return;
    }
    SetGuideStep(saved);
    if (saved >= FirstFinishedStep) return;
    beans.KeptSave().KeepOnce("before-new-game");
    platform::Log::Info("Saved tutorial step " + std::to_string(saved) +
                        ": the tutorial was not finished, so the save is wiped and a new game starts");
    runGuide_ = true;
    SetGuideStep(0);
    beans.Store().DeleteAll();
    beans.ReLoadBean();
    // The book loaded the old progress before the wipe; a new game starts with none.
    if (AchieveManager* book = AchieveManager::Instance()) book->Reset();
}

GuideManager::~GuideManager() {
    if (instance_ == this) instance_ = nullptr;
}

void GuideManager::SetGuideStep(int32_t step) {
    guidStep_ = step;
    BeanManager& beans = *BeanManager::Instance();
    beans.GuideStep = step;
    beans.SaveGuideBean();
}

}  // namespace Vexel

namespace Vexel {

void GuideManager::InitGuide(GuidePanel* _guidePanel, platform::GameObject* _hander) {
    guidePanel_ = _guidePanel;
    // A new salon has a new overlay: nothing shown on the old one carries over.
    standing_.reset();
    runWeakGuide_ = false;
    if (_guidePanel) _guidePanel->Initialize();
    SetOverlayActive(false);
    finger_.Bind(_hander);
}

void GuideManager::DoGuide(platform::GameObject* _target, const std::string& _info, int32_t _dialogPos,
                           bool _showDialog, std::function<void()> _action) {
    HideHintFinger();
    if (!runGuide_) {
        if (!runWeakGuide_) SetOverlayActive(false);
        return;
    }
    standing_ = Guidance{_target, _info, _dialogPos, _showDialog, std::move(_action)};
    // A one-off dialog keeps the overlay; the step shows once it is hidden.
    if (!runWeakGuide_) ShowGuidance(*standing_);
}

void GuideManager::ShowGuidance(const Guidance& guidance) {
    GuidePanel* panel = guidePanel_.Get();
    if (!panel) return;
    SetOverlayActive(false);
    SetOverlayActive(true);
    // A target that is gone by now leaves the filter closed rather than open everywhere.
    panel->ShowDialog(guidance.target.Get(), guidance.info, guidance.dialogPos, 0, guidance.showDialog,
                      guidance.action);
}

void GuideManager::ShowDialog(platform::GameObject* _target, const std::string& _info, int32_t _dialogPos,
                              int32_t _fingerStyle, bool _showDialog, std::function<void()> _action,
                              std::shared_ptr<const platform::Sprite> _sprite) {
    GuidePanel* panel = guidePanel_.Get();
    if (!panel) return;
    if (!_sprite) {
        if (const Res* res = Res::Instance()) _sprite = res->GetSpriteByName(DefaultHead, Res::RESTYPE::EmployeeHeads);
    }
    panel->SetHead(std::move(_sprite));
    SetOverlayActive(true);
    panel->ShowDialog(_target, _info, _dialogPos, _fingerStyle, _showDialog, std::move(_action));
    runWeakGuide_ = true;
}

void GuideManager::HideDialog() {
    // Only a one-off dialog is closed here; a step's guidance is not one.
    if (!runWeakGuide_) return;
    runWeakGuide_ = false;
    SetOverlayActive(false);
    if (runGuide_ && standing_) ShowGuidance(*standing_);
}

void GuideManager::StopGuide() {
    standing_.reset();
    if (GuidePanel* panel = guidePanel_.Get()) panel->HideNumTxt();
    HideHintFinger();
    if (!runWeakGuide_) SetOverlayActive(false);
}

void GuideManager::CompleteGuide() {
    guidStep_ = ClosedStep;
    runGuide_ = false;
    standing_.reset();
    HideHintFinger();
    if (!runWeakGuide_) SetOverlayActive(false);
    BeanManager::Instance()->SaveGuideBean();
}

void GuideManager::SetClickNum(int32_t v) {
    if (GuidePanel* panel = guidePanel_.Get()) panel->SetClickNum(v);
}

void GuideManager::SetOverlayActive(bool active) {
    if (GuidePanel* panel = guidePanel_.Get(); panel && panel->gameObject().activeSelf() != active)
        panel->gameObject().SetActive(active);
}

void GuideManager::HideHintFinger() { finger_.Conceal(); }

}  // namespace Vexel
