#include "ui/GuideManager.h"

#include "core/BeanManager.h"
#include "goals/AchieveManager.h"

namespace Vexel {

GuideManager::GuideManager() {
    instance_ = this;
    BeanManager& beans = *BeanManager::Instance();
    const int32_t saved = beans.GuideStep;
    SetGuideStep(saved);
    if (saved >= FirstFinishedStep) return;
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
