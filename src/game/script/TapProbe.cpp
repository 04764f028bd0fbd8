/*
 * Finds the screen point where a tap on an object would land, finds what would take a tap at a
 * given point, and judges whether that taker counts as the object. CentreOf goes through the
 * canvas for interface nodes and the main camera for the rest. TakerAt asks the interface raycast
 * before the colliders, and its interface flag picks the rule Reaches applies.
 */
#include "game/script/TapProbe.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderTaps.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace Vexel {
namespace {

// The walk starts at the object itself, so an object is within itself; null gives false.
bool Within(const platform::GameObject* object, const platform::GameObject& ancestor) {
    for (; object; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

platform::GameObject* ClickHandlerFor(platform::GameObject& object) {
    return platform::FindHandlerObject<platform::PointerClickHandler>(&object);
}

}  // namespace

std::optional<platform::Vec2> TapProbe::CentreOf(const platform::GameObject& object) const {
    if (const auto* rect = object.TransformAs<platform::RectTransform>()) {
        if (const platform::Canvas* canvas = rect->canvas()) {
            return canvas->WorldToScreenPoint(rect->TransformPoint(platform::Vec3(rect->rect().center())));
        }
    }
    // A rectangle without a canvas also ends up here and is projected like a world object.
    const platform::Camera* camera = platform::Camera::Main(engine_);
    if (!camera) return std::nullopt;
    platform::Vec3 world = object.transform().position();
    if (const auto* collider = object.GetComponent<platform::Collider2D>()) {
        world = platform::Vec3(collider->WorldShape().boundsCenter(), world.z);
    }
    return camera->WorldToScreenPoint(world).xy();
}

bool TapProbe::OnScreen(platform::Vec2 point) const {
    const platform::DeviceInfo& device = engine_.device();
    // The far edges are excluded: on a screen 1080 wide, x = 1079.5 is on it and 1080 is not.
    return point.x >= 0 && point.y >= 0 && point.x < float(device.screenWidth) && point.y < float(device.screenHeight);
}

TapProbe::Taker TapProbe::TakerAt(platform::Vec2 point) const {
    if (platform::Graphic* graphic = platform::UiEventSystem::Of(engine_).Raycast(point)) {
        return {&graphic->gameObject(), true};
    }
    if (platform::Collider2D* collider = platform::ColliderTaps::Of(engine_).TopMostAt(point)) {
        return {&collider->gameObject(), false};
    }
    return {};
}

bool TapProbe::Reaches(const Taker& taker, platform::GameObject& target) {
    if (!taker.object) return false;
    if (Within(taker.object, target)) return true;
    if (taker.interface) {
        platform::GameObject* handler = ClickHandlerFor(*taker.object);
        // Without the null check, two objects that both lack a click handler would compare equal.
        return handler && handler == ClickHandlerFor(target);
    }
    return Within(&target, *taker.object);
}

}  // namespace Vexel
