#pragma once
#include "platform/Math.h"

namespace Vexel {

class GuestQueue;

// A member of a station's waiting line: told when it joins, where to stand and when it leaves
// as the head. Members are scene components.
class IQueueUp {
public:
    virtual ~IQueueUp() = default;
    virtual void OnEnqueue(GuestQueue& queue) = 0;
    virtual void SetQueuePosition(platform::Vec2 pos) = 0;
    virtual bool IsInPosition(platform::Vec2 pos) const = 0;
    virtual void OnDequeue() = 0;
};

}  // namespace Vexel
