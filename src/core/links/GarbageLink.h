#pragma once
#include <vector>

#include "core/links/LinkSlot.h"

namespace platform {
class GameObject;
class Transform;
}

namespace Vexel {

class WatchArea;

// What the salon asks of the garbage manager: the areas where garbage falls, which leaving guests
// may wander to first, and the pieces on the floor the cleaner sweeps. Until it installs itself
// there are none, such guests leave at once and the cleaner finds nothing.
class GarbageLink : public LinkSlot<GarbageLink> {
public:
    virtual ~GarbageLink() = default;
    virtual std::vector<WatchArea*> GarbageAreas() const { return {}; }
    // The piece of garbage nearest to the point, or none.
    virtual platform::Transform* FindNearbyGarbage(const platform::Transform& origin) { return nullptr; }
    // The object is a piece of garbage still on the floor.
    virtual bool IsUncollectedGarbage(platform::GameObject& object) const { return false; }
    // Sweeps the piece away with its effect; a piece swept already is left alone.
    virtual void RecycleGarbage(platform::GameObject& garbage) {}
};

}  // namespace Vexel
