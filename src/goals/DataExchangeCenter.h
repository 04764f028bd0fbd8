#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/Notify.h"
#include "core/NotifyBody.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace Vexel {

class ReactionTargets;

// The reaction table that turns notifications into sounds, goal progress, comments, camera moves
// and one-off dialogs, one branch per notification. It listens from its first frame until it is
// destroyed. Every reaction runs on its own: one that fails is logged, and the others and the
// code that raised the notification go on.
class DataExchangeCenter : public platform::Component {
public:
    static constexpr double GarbageBubbleSeconds = 30;
    static constexpr double ShowTipsDelay = 0.2;

    DataExchangeCenter();
    ~DataExchangeCenter() override;

    void OnStart() override;
    void OnDestroy() override;

    void DataNotify(Notify notify, const NotifyBody* value);
    bool Listening() const { return subscription_.Active(); }
    bool GarbageBubbleRunning() const { return bool(garbageBubble_); }
    // What the reactions act on (the salon's own unless a test puts a recorder in place).
    void UseTargets(std::unique_ptr<ReactionTargets> targets);

private:
    ReactionTargets& Targets();
    // Runs one reaction, logging its failure.
    void React(Notify notify, std::string_view what, const std::function<void()>& reaction);
    // Once the back yard is open, a running tutorial holds back the guests' and the junk's dialogs.
    bool DialogsHeld();
    void SpecialGuest(Notify notify, const NotifyBody* value, int32_t comments);
    void MuchJunk(const NotifyBody* value);
    void AdornComments(Notify notify, int32_t group);
    platform::Routine GarbageBubble();
    void ShowTips();

    platform::Subscription subscription_;
    platform::RoutineHandle garbageBubble_;
    std::unique_ptr<ReactionTargets> targets_;
};

}  // namespace Vexel
