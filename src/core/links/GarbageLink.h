#pragma once
#include <vector>

#include "core/links/LinkSlot.h"

namespace Vexel {

class WatchArea;

// What the salon asks of the garbage manager: the areas where garbage falls, which leaving guests
// may wander to first. Until it installs itself there are none, and such guests leave at once.
class GarbageLink : public LinkSlot<GarbageLink> {
public:
    virtual ~GarbageLink() = default;
    virtual std::vector<WatchArea*> GarbageAreas() const { return {}; }
};

}  // namespace Vexel
