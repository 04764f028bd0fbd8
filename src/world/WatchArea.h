#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/physics/BoxCollider2D.h"

namespace Vexel {

// A box laid out in the salon from which random points are drawn: where guests appear and
// leave, where stylists stroll. Its corners are read once, when it is created; then the box is
// disabled so it takes no taps or contacts.
class WatchArea : public platform::Component {
public:
    platform::Handle<platform::BoxCollider2D> areaCollider2d;
    // Top-left, top-right, bottom-right, bottom-left.
    std::array<platform::Vec2, 4> worldPoints{};

    platform::Vec2 RandomPos() const;
    platform::Vec2 CenterPos() const;

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
};

}  // namespace Vexel
