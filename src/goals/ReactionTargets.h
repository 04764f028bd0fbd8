#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/MainTaskType.h"
#include "core/Notify.h"

namespace platform {
class Engine;
}

namespace Vexel {

class AbstractGuest;
class Garbage;

// What the notification reactions act on and read: the sounds, the achievement book, the daily
// and main quests, the comments, the camera, the toasts, the tutorial flags and the one-off
// dialogs of the salon. Tests replace it with a recorder.
class ReactionTargets {
public:
    explicit ReactionTargets(platform::Engine& engine) : engine_(engine) {}
    virtual ~ReactionTargets() = default;

    virtual void PlaySound(const std::string& key);
    // One more count on an achievement group.
    virtual void UpdateAchieve(const std::string& group);
    // One more on every daily task of the target type whose customer condition is none or `npc`.
    virtual void AddDailyTaskFinishValue(int32_t type, int32_t npc);
    virtual void AddMainTaskProgress(int32_t value, TaskType type);
    virtual void SpawnBubbleAdron(int32_t group);
    // The camera flies to the first scene employee of the group; none: it stays.
    virtual void FocusEmployee(int32_t group);
    virtual void ShowTips(const std::string& key);
    virtual void HideDialog();

    virtual bool GetUnlockTherapeuticCentre() const;
    // The tutorial's steps or a one-off dialog are under way.
    virtual bool TutorialRunning() const;
    virtual bool GetCustomerGuideFirst(int32_t group) const;
    virtual bool GetFinishJunkGuide() const;
    virtual void SetFinishJunkGuide();
    // The garbage pieces lying on the floor.
    virtual size_t GarbageCount() const;

    // The one-off dialogs.
    virtual void FirstSighting(AbstractGuest& guest, Notify kind);
    virtual void JunkTutorial(Garbage& piece);
    virtual void AdornUnlocked(int32_t group);

protected:
    platform::Engine& engine_;
};

}  // namespace Vexel
