#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "platform/Component.h"

namespace Vexel {

class RedDotNode;
struct PlayerStanding;

// The badge rules, one per kind of thing the player can do, and the registry of the list rows'
// badges that the HUD icons read every frame. Lives on the start-up object for the whole run.
class RedDotSystem : public platform::Component {
public:
    enum class RedDot { Hair = 0, Adorn = 1, Employee = 2, Task = 3, Achieve = 4, DailyTasks = 5, MainTask = 6,
                        Customer = 7, advertise = 8 };

    static RedDotSystem* Instance() { return instance_; }

    void OnCreate() override;
    void OnDestroy() override;

    // Registers a row's badge once; a badge leaves the registry when it is freed.
    void AddRedDot(RedDotNode& _redDotNode);
    void RemoveRedDot(const RedDotNode& _redDotNode);
    // Files a registered badge again under the kind it now has.
    void RedDotTypeChanged(const RedDotNode& _redDotNode);
    // The registered badges in registration order, read in place. A badge destroyed this frame
    // stays listed, no longer alive, until the engine frees it at the end of the frame.
    const std::vector<RedDotNode*>& GetRedDots() const { return redDots; }
    // The same for the badges of one kind: a HUD icon walks only its own kind's every frame.
    const std::vector<RedDotNode*>& GetRedDots(RedDot kind) const { return byType_[size_t(kind)]; }

    // Each rule changes the badge's dot only when `group` is the badge's own group; the hides at
    // the last level and for a locked area apply whatever the group. The forms with a standing
    // judge against it, so that a pass over many badges reads the player's balances once.
    void ShowHair(RedDotNode& _rd, int32_t _hairGroup) const;
    void ShowHair(RedDotNode& _rd, int32_t _hairGroup, const PlayerStanding& standing) const;
    void ShowAdron(RedDotNode& _rd, int32_t _adornGroup) const;
    void ShowAdron(RedDotNode& _rd, int32_t _adornGroup, const PlayerStanding& standing) const;
    void ShowEmployee(RedDotNode& _rd, int32_t _employeeGroup) const;
    void ShowEmployee(RedDotNode& _rd, int32_t _employeeGroup, const PlayerStanding& standing) const;
    void ShowCustomer(RedDotNode& _rd, int32_t _CustomerGroup) const;
    // `_witch` 0: a finished daily task waits to be collected; 1: an achievement can be claimed.
    void ShowTask(RedDotNode& _rd, int32_t _witch) const;

    // A finished daily task waits to be collected.
    static bool DailyTaskWaits();
    // Some achievement group has a reward to claim.
    static bool AchievementWaits();

private:
    static inline RedDotSystem* instance_ = nullptr;
    std::vector<RedDotNode*> redDots;
    std::array<std::vector<RedDotNode*>, size_t(RedDot::advertise) + 1> byType_;  // per kind, in the order of redDots
};

template <>
struct EnumNames<RedDotSystem::RedDot> {
    using R = RedDotSystem::RedDot;
    static constexpr std::array<std::pair<R, std::string_view>, 9> members{{
        {R::Hair, "Hair"}, {R::Adorn, "Adorn"}, {R::Employee, "Employee"}, {R::Task, "Task"}, {R::Achieve, "Achieve"},
        {R::DailyTasks, "DailyTasks"}, {R::MainTask, "MainTask"}, {R::Customer, "Customer"}, {R::advertise, "advertise"},
    }};
};

}  // namespace Vexel
