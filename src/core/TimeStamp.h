#pragma once
#include "platform/DateTime.h"

namespace Vexel {

// A value with the moment it was taken.
template <class T>
struct TimeStamp {
    T Value{};
    platform::DateTime ts;
    void SetTimeStamp(platform::DateTime dt) { ts = dt; }
};

}  // namespace Vexel
