#pragma once
#include "core/links/LinkSlot.h"

namespace Vexel {

// What the salon asks of the pan-and-zoom camera. Until it installs itself the view never moves.
class CameraLink : public LinkSlot<CameraLink> {
public:
    virtual ~CameraLink() = default;
    // The view was dragged by the press now ending, so it is no tap.
    virtual bool IsCameraMoved() const { return false; }
};

}  // namespace Vexel
