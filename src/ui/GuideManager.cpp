#include "ui/GuideManager.h"

#include <string>

#include "core/BeanManager.h"
#include "goals/AchieveManager.h"
#include "platform/Log.h"

namespace Vexel {
namespace {

// The tutorial buys one decoration and one hairstyle, on the first day, with nobody hired.
constexpr int32_t kLevelsTheTutorialBuys = 2;

bool ProgressBeyondTheTutorial(const BeanManager& beans) {
    return beans.LevelsBought() > kLevelsTheTutorialBuys || beans.GetPlayerLoginDays() > 1 || beans.AnyStaffHired();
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
