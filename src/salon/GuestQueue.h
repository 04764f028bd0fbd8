#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "salon/IQueueUp.h"

namespace Vexel {

// A station's waiting line: first in, first out, laid out as a row of evenly spaced slots from
// the line's own position. It only tells members where to stand; they walk there themselves.
class GuestQueue : public platform::Component {
public:
    platform::Vec2 QueueDirection{};
    int32_t Capacity = 0;
    float Space = 0;
    platform::Vec2 HeadPosition{};

    // No capacity check: callers that must respect it ask IsQueueFull first.
    void Enqueue(IQueueUp& item);
    IQueueUp* Dequeue();
    void RefreshPositions();
    // Takes a member out of the line: those behind it move up and it is told it left, as the
    // head is (a member that stayed marked as waiting would be picked again while it walks off).
    void RemoveItem(IQueueUp& item);
    bool IsQueueFull();
    int32_t QueueCount();
    std::vector<IQueueUp*> GetInnerQueue();
    bool Contains(const IQueueUp& item);

    platform::Vec2 Slot(int index) const { return HeadPosition + QueueDirection * (Space * float(index)); }

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;

private:
    struct Member {
        IQueueUp* item;
        std::weak_ptr<const platform::Liveness> watch;
        bool Alive() const;
    };
    // A member destroyed while it waited (taken away by another feature) no longer counts.
    void DropGone();

    std::vector<Member> queue_;
};

}  // namespace Vexel
