/*
 * Shared life of a drop: Place sets its value, position and direction, OnStart makes it jump, and
 * a released tap reaches the subclass through OnTap. Place has to run before OnStart, which reads
 * the direction.
 */
#include "world/Drop.h"

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/tween/ObjectTweens.h"
#include "core/Tools.h"

namespace Vexel {

void Drop::Place(int64_t price, platform::Vec3 spawnPosition, platform::Vec2 direction) {
    Price = price;
    isCollected = false;
    transform().SetPosition(spawnPosition);
    jumpDirection = direction;
}

void Drop::OnStart() {
    const platform::Vec2 range = JumpRange();
    // Normalizing leaves the distance to the random range alone: direction (3, 0) with range 1.2
    // to 1.5 moves the drop 1.2 to 1.5 to the right.
    const platform::Vec2 offset = jumpDirection.Normalized() * engine().random().Range(range.x, range.y);
    platform::ObjectTweens::Jump(transform(), platform::Vec3(offset, 0), 0.5f, 2, 0.7).SetRelative().OnComplete([this] {
        const platform::Vec3 at = transform().position();
        // Depth is set once the jump ends, and landed_ before OnLanded, so the hook sees a
        // finished landing.
        transform().SetPosition({at.x, at.y, LandedZ});
        landed_ = true;
        OnLanded();
    });
}

void Drop::OnColliderRelease() {
    if (Tools::IsPointerOverUI() || isCollected) return;
    OnTap();
}

}  // namespace Vexel
