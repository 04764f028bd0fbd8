/*
 * Turns mouse or touch input into moves and size changes of the virtual camera, and runs tweened
 * flights to a target. Each late frame reads one input source, which ends in Pan or Zoom, unless a
 * flight is under way. Flights go through CanFly and Fly, which set focusing_ to shut input out
 * until the arrival callback clears it. IsCameraMoved is the static flag that tells tap handlers a
 * press became a drag, so it is cleared only after they have had their turn. The bounds are chosen
 * apart from all this, from the saved areas.
 */
#include "world/ZoomInZoomOut.h"

#include <algorithm>

#include "core/BeanManager.h"
#include "core/Tools.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/GameObject.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "ui/GuideManager.h"

namespace Vexel {
namespace {

// A touch that strays no further than this from where it began is still a tap.
constexpr float kTouchDragPixels = 0.5f;
// The virtual camera's distance in front of the salon.
constexpr float kCameraDepth = -10;

bool TutorialHoldsTheView() {
    const GuideManager* guide = GuideManager::Instance();
    // Either kind of guide holds the view; with no guide manager it is free.
    return guide && (guide->RunGuide() || guide->RunWeakGuide());
}

}  // namespace

void ZoomInZoomOut::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("mainCamera", mainCamera);
    fields.ReadComponent("VirtualCamera", VirtualCamera);
    fields.Read("moveFactor", moveFactor);
    fields.Read("scaleFactor", scaleFactor);
    fields.Read("maxViewSize", maxViewSize);
    fields.Read("minViewSize", minViewSize);
    fields.Read("defaultScale", defaultScale);
    fields.Read("resetDuration", resetDuration);
    fields.Read("focusDuration", focusDuration);
    fields.Read("focusViewSize", focusViewSize);
    fields.ReadComponent("smallBound", smallBound);
    fields.ReadComponent("bigBound", bigBound);
    fields.ReadObject("FocusTarget", FocusTarget);
}

void ZoomInZoomOut::OnStart() {
    instance_ = this;
    IsCameraMoved = false;
    if (auto* camera = VirtualCamera.Get()) camera->SetOrthographicSize(defaultScale);
    FitBoundsToOpenAreas();
}

void ZoomInZoomOut::OnDestroy() {
    // Only the current instance clears the shared state, so a late destruction cannot unhook a
    // newer camera.
    if (instance_ == this) {
        instance_ = nullptr;
        IsCameraMoved = false;
    }
}

void ZoomInZoomOut::OnLateUpdate() {
    // Pan and Zoom use both cameras without checking them, so this test protects everything below
    // it.
    if (focusing_ || !mainCamera.Get() || !VirtualCamera.Get()) return;
    const auto* input = engine().Module<platform::Input>();
    if (!input) return;
    if (Tools::IsMobile()) ReadTouches(*input);
    else ReadMouse(*input);
}

// After a touch ends, the flag lasts until here, so whatever runs in the rest of that frame still
// sees that the press was a drag.
void ZoomInZoomOut::OnEndOfFrame() {
    if (!clearMovedAtEndOfFrame_) return;
    clearMovedAtEndOfFrame_ = false;
    IsCameraMoved = false;
}

void ZoomInZoomOut::ReadMouse(const platform::Input& input) {
    const platform::Vec2 mouse = input.mousePosition();
    // A release ends the drag wherever it happens, over the interface too; otherwise the flag
    // would outlive it and swallow the next tap in the salon.
    if (input.GetMouseButtonUp(0)) IsCameraMoved = false;
    // An idle mouse neither pans nor zooms, and the next press sets the drag's start afresh, so
    // there is nothing to ask the interface: its hit test is the dearest part of a quiet frame.
    const bool idle = !input.GetMouseButtonDown(0) && !input.GetMouseButton(0) && !input.GetMouseButtonUp(0) &&
                      input.mouseScrollDelta() == 0;
    if (idle) return;
    if (Tools::IsPointerOverUI()) {
        // Following the pointer over the interface keeps a held drag from jumping when it comes
        // back to the salon.
        lastSingleTouchPosition = mouse;
        return;
    }
    if (input.GetMouseButtonDown(0)) lastSingleTouchPosition = mouse;
    // Pan comes last in the condition, so a press that has not moved, or a view held by the
    // tutorial, does not count as a drag.
    if (input.GetMouseButton(0) && mouse != lastSingleTouchPosition && Pan(mouse)) IsCameraMoved = true;
    // Scrolling up makes the view smaller, which zooms in: with the default factor one notch at
    // size 12 gives 12 + 0.03 * 1 * -20 = 11.4.
    if (const float scroll = input.mouseScrollDelta(); scroll != 0)
        Zoom(VirtualCamera->orthographicSize() + scaleFactor * scroll * -20);
}

void ZoomInZoomOut::ReadTouches(const platform::Input& input) {
    const int count = input.touchCount();
    if (count >= 1 && Tools::IsPointerOverUI()) {
        lastSingleTouchPosition = input.GetTouch(0).position;
        return;
    }
    if (count == 0) {
        isSingleFinger = false;
        isEver2Finger = false;
        // Zero positions mean that no pinch is under way; the two-finger branch below tests for
        // them.
        oldPosition1 = oldPosition2 = {};
        clearMovedAtEndOfFrame_ = true;
        return;
    }
    if (count == 1) {
        // A pinch never turns into a drag until every finger is lifted.
        if (isEver2Finger) return;
        isSingleFinger = true;
        const platform::Touch& touch = input.GetTouch(0);
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                lastSingleTouchPosition = firstSingleTouchPosition = touch.position;
                break;
            case platform::TouchPhase::Moved:
                // Pan is called first, so the view follows even the smallest move, while the
                // distance from the start decides only about the flag. A finger 0.3 pixels off
                // still taps; one 2 pixels off has dragged.
                if (Pan(touch.position) &&
                    platform::Vec2::Distance(firstSingleTouchPosition, touch.position) > kTouchDragPixels)
                    IsCameraMoved = true;
                break;
            case platform::TouchPhase::Ended: clearMovedAtEndOfFrame_ = true; break;
            case platform::TouchPhase::Stationary:
            case platform::TouchPhase::Canceled: break;
        }
        return;
    }
    isEver2Finger = true;
    isSingleFinger = false;
    const platform::Touch& first = input.GetTouch(0);
    const platform::Touch& second = input.GetTouch(1);
    // The first frame of a pinch takes the present positions as the old ones, so its spread is
    // zero and the size does not jump.
    if (oldPosition1 == platform::Vec2{} || oldPosition2 == platform::Vec2{}) {
        oldPosition1 = first.position;
        oldPosition2 = second.position;
    }
    if (first.phase == platform::TouchPhase::Moved || second.phase == platform::TouchPhase::Moved)
        Pinch(first.position, second.position);
}

bool ZoomInZoomOut::Pan(platform::Vec2 screen) {
    // The pointer is followed even while the view is held, so the first pan after the hold does
    // not jump by the whole drag made meanwhile.
    const platform::Vec2 from = lastSingleTouchPosition;
    lastSingleTouchPosition = screen;
    if (TutorialHoldsTheView()) return false;
    const platform::Camera& camera = *mainCamera;
    const platform::Vec3 a = camera.ScreenToWorldPoint({from, -1});
    const platform::Vec3 b = camera.ScreenToWorldPoint({screen, -1});
    // The camera goes against the drag so that the content goes with it: with a factor of 1, a
    // drag from world x 2 to x 3 moves the view by -1. The step starts from the main camera's
    // position, not the virtual camera's.
    VirtualCamera->transform().SetPosition(camera.transform().position() - (b - a) * moveFactor);
    return true;
}

void ZoomInZoomOut::Zoom(float size) {
    // std::clamp needs minViewSize to be no greater than maxViewSize, so the loaded fields must
    // keep that order.
    VirtualCamera->SetOrthographicSize(std::clamp(size, minViewSize, maxViewSize));
}

void ZoomInZoomOut::Pinch(platform::Vec2 first, platform::Vec2 second) {
    // Fingers going from 100 to 150 pixels apart give a spread of 50, which at the default factor
    // takes 1.5 off the size and zooms in.
    const float spread = platform::Vec2::Distance(first, second) - platform::Vec2::Distance(oldPosition1, oldPosition2);
    Zoom(VirtualCamera->orthographicSize() - spread * scaleFactor);
    oldPosition1 = first;
    oldPosition2 = second;
}

void ZoomInZoomOut::FocuseTransform(const platform::Transform* target, std::function<void()> action) {
    if (!CanFly(target, action)) return;
    Fly(target->position().xy(), 2.0 * focusDuration, std::nullopt, std::move(action));
}

void ZoomInZoomOut::FocusPlatform(const platform::Transform* target, std::function<void()> action) {
    if (!CanFly(target, action)) return;
    Fly(target->position().xy(), focusDuration, focusViewSize, std::move(action));
}

void ZoomInZoomOut::FocusePostion(const platform::Transform* target, platform::Vec3 position,
                                  std::function<void()> action) {
    if (!CanFly(target, action)) return;
    // The reset must precede the flight because it clears focusing_. Its size tween goes on, as
    // this flight sets no size; by default the reset takes 0.5 s and the flight 1 s.
    ResetCam();
    Fly(position.xy(), 2.0 * focusDuration, std::nullopt, std::move(action));
}

void ZoomInZoomOut::ResetCam() {
    if (!VirtualCamera.Get()) return;
    EndFlight();
    focusing_ = false;
    // These two tweens are not stored as a flight, so a later EndFlight leaves them running.
    MoveView({0, 0}, resetDuration);
    SizeView(defaultScale, resetDuration);
}

void ZoomInZoomOut::TestFocus() {
    platform::GameObject* target = FocusTarget.Get();
    FocusPlatform(target ? &target->transform() : nullptr, nullptr);
}

// Has a side effect despite being a test: on false it has already run the action, so callers must
// simply return. They move the action into Fly only after this call.
bool ZoomInZoomOut::CanFly(const platform::Transform* target, const std::function<void()>& action) const {
    if (target && VirtualCamera.Get()) return true;
    if (action) action();
    return false;
}

void ZoomInZoomOut::Fly(platform::Vec2 to, double seconds, std::optional<float> size, std::function<void()> action) {
    // The old flight has to end before focusing_ is set, because its arrival callback clears the
    // flag and would let input in during the new flight.
    EndFlight();
    focusing_ = true;
    auto arrived = [this, action = std::move(action)] {
        focusing_ = false;
        if (action) action();
    };
    flightMove_ = MoveView(to, seconds);
    // Move and size take equally long, and only one of them carries the callback, so the action
    // runs once.
    if (size) flightSize_ = SizeView(*size, seconds).OnComplete(std::move(arrived));
    else flightMove_.OnComplete(std::move(arrived));
}

void ZoomInZoomOut::EndFlight() {
    // Killing with true completes the tween, callback included. The move goes first, so a callback
    // on the size tween finds the view already in place.
    flightMove_.Kill(true);
    flightSize_.Kill(true);
}

platform::Tween ZoomInZoomOut::MoveView(platform::Vec2 to, double seconds) {
    return platform::ObjectTweens::Move(VirtualCamera->transform(), {to, kCameraDepth}, seconds)
        .SetLink(platform::ObjectTweens::AliveWhile(*this));
}

platform::Tween ZoomInZoomOut::SizeView(float size, double seconds) {
    platform::VirtualCamera* camera = VirtualCamera.Get();
    // The camera's life guards the raw pointer held by the two lambdas; the link below ties the
    // tween to this component too, which the arrival callback captures.
    return platform::TweenModule::Of(engine())
        .To(camera, platform::ObjectTweens::AliveWhile(*camera), [camera] { return camera->orthographicSize(); },
            [camera](float value) { camera->SetOrthographicSize(value); }, size, seconds)
        .SetLink(platform::ObjectTweens::AliveWhile(*this));
}

void ZoomInZoomOut::SetSmallFOV() { SetBounds(smallBound); }

void ZoomInZoomOut::SetBigFOV() { SetBounds(bigBound); }

void ZoomInZoomOut::FitBoundsToOpenAreas() {
    const BeanManager* beans = BeanManager::Instance();
    // Without saved state the small bounds apply.
    if (beans && beans->GetUnlockTherapeuticCentre()) SetBigFOV();
    else SetSmallFOV();
}

void ZoomInZoomOut::SetBounds(const platform::Handle<platform::PolygonCollider2D>& bounds) {
    platform::VirtualCamera* camera = VirtualCamera.Get();
    if (!camera) return;
    // A virtual camera without a confiner is left unbounded.
    if (auto* confiner = camera->gameObject().GetComponent<platform::CameraConfiner>())
        confiner->SetBoundingShape(bounds.Get());
}

}  // namespace Vexel
