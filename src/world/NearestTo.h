#pragma once
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace Vexel {

// The live item of a list of handles nearest to a point in 2D, the earlier of two as near; none
// when the list holds none nearer than 9999 units (what the cleaner and the cashier look for).
template <class T>
T* NearestTo(const std::vector<platform::Handle<T>>& items, platform::Vec2 from) {
    float best = 9999;
    T* nearest = nullptr;
    for (const auto& item : items) {
        if (!item) continue;
        const float distance = platform::Vec2::Distance(item->transform().position().xy(), from);
        if (distance < best) {
            best = distance;
            nearest = item.Get();
        }
    }
    return nearest;
}

}  // namespace Vexel
