/*
 * Carries out each reaction by passing it to the salon's managers, looked up anew on every call.
 * The sound, comment, staff, camera, garbage and guide managers may be absent, and the reaction
 * then does nothing or reads as false or 0. BeanManager is used without a test, so it must exist
 * before a reaction runs.
 */
#include "goals/ReactionTargets.h"

#include <algorithm>

#include "core/BeanManager.h"
#include "core/SoundManager.h"
#include "core/links/ToastLink.h"
#include "core/links/TutorialLink.h"
#include "goals/AchieveManager.h"
#include "goals/OneOffDialogs.h"
#include "ui/BulletBubblePanel.h"
#include "ui/GuideManager.h"
#include "world/EmployeeManager.h"
#include "world/GarbageManager.h"
#include "world/ZoomInZoomOut.h"

namespace Vexel {

void ReactionTargets::PlaySound(const std::string& key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

void ReactionTargets::UpdateAchieve(const std::string& group) { AchieveManager::UpdateAchieve(group, 1); }

void ReactionTargets::AddDailyTaskFinishValue(int32_t type, int32_t npc) {
    BeanManager::Instance()->AddDailyTaskFinishValue(type, 1, npc);
}

void ReactionTargets::AddMainTaskProgress(int32_t value, TaskType type) {
    BeanManager::Instance()->AddMainTaskProgress(value, int32_t(type));
}

void ReactionTargets::SpawnBubbleAdron(int32_t group) {
    if (BulletBubblePanel* comments = BulletBubblePanel::Instance()) comments->SpawnBubbleAdron(group);
}

void ReactionTargets::FocusEmployee(int32_t group) {
    EmployeeManager* staff = EmployeeManager::Instance();
    ZoomInZoomOut* camera = ZoomInZoomOut::Instance();
    if (staff == nullptr || camera == nullptr) return;
    // The list may hold empty entries, which are skipped before the group is compared.
    auto found = std::ranges::find_if(staff->employees, [group](const auto& e) { return e && e->GroupId == group; });
    if (found != staff->employees.end()) camera->FocuseTransform(&(*found)->transform(), nullptr);
}

void ReactionTargets::ShowTips(const std::string& key) { ToastLink::Get().ShowTips(key); }

void ReactionTargets::HideDialog() { TutorialLink::Get().HideDialog(); }

bool ReactionTargets::GetUnlockTherapeuticCentre() const {
    return BeanManager::Instance()->GetUnlockTherapeuticCentre();
}

bool ReactionTargets::TutorialRunning() const {
    const GuideManager* guide = GuideManager::Instance();
    // The weak guide is asked only when the main one is not running; without a guide manager no
    // tutorial counts as running.
    return guide != nullptr && (guide->RunGuide() || guide->RunWeakGuide());
}

bool ReactionTargets::GetCustomerGuideFirst(int32_t group) const {
    return BeanManager::Instance()->GetCustomerGuideFirst(group);
}

bool ReactionTargets::GetFinishJunkGuide() const { return BeanManager::Instance()->GetFinishJunkGuide(); }

void ReactionTargets::SetFinishJunkGuide() { BeanManager::Instance()->SetFinishJunkGuide(); }

size_t ReactionTargets::GarbageCount() const {
    const GarbageManager* garbage = GarbageManager::Instance();
    if (garbage == nullptr) return 0;
    // Empty entries stay in the list but are not counted: five entries with two empty give 3.
    return size_t(std::ranges::count_if(garbage->garbages, [](const auto& piece) { return bool(piece); }));
}

void ReactionTargets::FirstSighting(AbstractGuest& guest, Notify kind) {
    // The temporary is gone when this returns, while the camera may still be flying. It holds only
    // a reference to the engine, which the callbacks take directly if they need it.
    OneOffDialogs(engine_).FirstSighting(guest, kind);
}

void ReactionTargets::JunkTutorial(Garbage& piece) { OneOffDialogs(engine_).JunkTutorial(piece); }

void ReactionTargets::AdornUnlocked(int32_t group) { OneOffDialogs(engine_).AdornUnlocked(group); }

}  // namespace Vexel
