#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TapTarget.h"

namespace Vexel {

// Money on the floor: a drop that jumps away from the payer when it appears and waits there
// until it is collected. A tap acts when the press that began on the drop is released.
class Drop : public platform::Component, public platform::TapTarget {
public:
    static constexpr float LandedZ = -2;

    int64_t Price = 0;
    bool isCollected = false;
    platform::Vec2 jumpDirection{1, 0};

    // The landing jump is over.
    bool IsLanded() const { return landed_; }

    void OnStart() override;
    void OnColliderRelease() override;

protected:
    void Place(int64_t price, platform::Vec3 spawnPosition, platform::Vec2 direction);
    // The distance range of the landing jump.
    virtual platform::Vec2 JumpRange() const = 0;
    // A tap that counts (not through the interface, not on a collected drop).
    virtual void OnTap() = 0;
    virtual void OnLanded() {}

private:
    bool landed_ = false;
};

}  // namespace Vexel
