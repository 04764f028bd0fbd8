#pragma once
#include <cstdint>
#include <vector>

#include "platform/FieldReader.h"
#include "platform/Handle.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// A ring of way points an employee walks; where it stands carries over from one work period
// to the next.
class WayPointRing {
public:
    std::vector<platform::Handle<platform::GameObject>> WayPoints;
    int32_t currentWayPoint = 0;

    void Read(platform::FieldReader& fields);
    bool Empty() const { return WayPoints.empty(); }
    const platform::Handle<platform::GameObject>& Current() const;
    void Advance();
};

}  // namespace Vexel
