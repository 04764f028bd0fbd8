#pragma once
#include <array>
#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/PointerHandlers.h"
#include "core/links/FingerMarker.h"
#include "core/links/FingerStyle.h"

namespace Vexel {

// The finger marker of the salon: it follows a guest or a bubble, drawn in front of its sibling
// markers, in one of three looks, and runs its action when pressed.
class GameObjectFollower : public platform::Component, public platform::PointerDownHandler, public FingerMarker {
public:
    std::function<void()> PointerDownAction;

    void Init(platform::Transform& follow, platform::Vec2 offset, FingerStyle fingerStyle) override;
    void SetPointerDownAction(std::function<void()> action) override { PointerDownAction = std::move(action); }
    // At the followed object's world position plus the offset.
    void FollowTarget();

    void OnUpdate() override { FollowTarget(); }
    void OnPointerDown(platform::PointerEventData& pointer) override;
    // Fields: "fingers", the three looks (Normal, Down, Bang) as object paths.
    void LoadFields(platform::FieldReader& fields) override;

private:
    std::array<platform::Handle<platform::GameObject>, 3> fingers;
    platform::Handle<platform::GameObject> followTran;
    platform::Vec2 offset;
};

}  // namespace Vexel
