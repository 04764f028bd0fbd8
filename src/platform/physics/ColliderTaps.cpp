/*
 * Turns mouse and touch input into press, release and tap calls on the collider under the pointer.
 * At most one press is held in press_: while it is empty each input step looks for a new one
 * through TryBegin, and otherwise Follow tracks the pointer that began it until Finish or a
 * cancelled touch clears it. The collider is held by a handle, since it may be destroyed in
 * between.
 */
#include "platform/physics/ColliderTaps.h"

#include <algorithm>

#include "platform/ComponentCalls.h"
#include "platform/Engine.h"
#include "platform/TapTarget.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/DrawOrder.h"

namespace platform {

ColliderTaps& ColliderTaps::Of(Engine& engine) {
    if (auto* taps = engine.Module<ColliderTaps>()) return *taps;
    return engine.AddModule(std::make_unique<ColliderTaps>(engine));
}

Collider2D* ColliderTaps::TopMostAt(Vec2 screen) const {
    const Camera* camera = Camera::Main(engine_);
    const Physics2D* physics = engine_.Module<Physics2D>();
    if (!camera || !physics) return nullptr;
    Collider2D* top = nullptr;
    DrawOrder topPlace;
    for (Collider2D* hit : physics->OverlapPointAll(camera->ScreenToWorldPoint({screen, 0}).xy())) {
        DrawOrder place = DrawOrder::Of(hit->gameObject(), camera);
        // Among equals the later collider is on top, as later renderers are drawn over earlier ones.
        if (!top || !(place < topPlace)) {
            top = hit;
            topPlace = std::move(place);
        }
    }
    return top;
}

void ColliderTaps::Begin(int pointerId, Vec2 position) {
    // No press is kept here, and the finger joins heldFingers_, so lifting it later does not count
    // as a new touch either.
    if (OverInterface(pointerId)) return;
    Collider2D* hit = TopMostAt(position);
    if (!hit) return;
    press_ = Press{pointerId, position, hit};
    CallComponents<TapTarget>(hit->gameObject(), "OnColliderPress", [](TapTarget& t) { t.OnColliderPress(); });
}

void ColliderTaps::Finish(Vec2 position) {
    // Copied and cleared first, so the callbacks below run with no press held.
    const Press press = *press_;
    press_.reset();
    Collider2D* collider = press.collider.Get();
    if (!collider) return;
    // Settled before the release callbacks, which may move or disable what lies under the pointer.
    const bool tap = !press.dragged && !OverInterface(press.pointerId) && TopMostAt(position) == collider;
    GameObject& object = collider->gameObject();
    CallComponents<TapTarget>(object, "OnColliderRelease", [](TapTarget& t) { t.OnColliderRelease(); });
    if (tap) CallComponents<TapTarget>(object, "OnColliderTap", [](TapTarget& t) { t.OnColliderTap(); });
}

void ColliderTaps::TryBegin(const Input& input) {
    if (input.GetMouseButtonDown(0)) {
        Begin(MousePointerId, input.mousePosition());
        // Pressed and released within one frame.
        if (press_ && !input.GetMouseButton(0)) Finish(input.mousePosition());
        // A mouse press takes the frame; touches are not looked at.
        return;
    }
    if (input.touchCount() == 0) return;
    const Touch& touch = input.GetTouch(0);
    // Tells a quick touch from the end of an old one: an ended finger 3 starts a press only if 3
    // was not down after the previous frame.
    const bool held = std::find(heldFingers_.begin(), heldFingers_.end(), touch.fingerId) != heldFingers_.end();
    // A touch that began and ended within one frame reads as ended.
    if (touch.phase != TouchPhase::Began && (touch.phase != TouchPhase::Ended || held)) return;
    Begin(touch.fingerId, touch.position);
    if (press_ && touch.phase == TouchPhase::Ended) Finish(touch.position);
}

void ColliderTaps::Follow(const Input& input) {
    Vec2 position;
    bool released = false;
    if (press_->pointerId == MousePointerId) {
        position = input.mousePosition();
        released = !input.GetMouseButton(0);
    } else {
        auto& touches = input.touches();
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& t) { return t.fingerId == press_->pointerId; });
        // A lost or cancelled touch drops the press without a release call or a tap.
        if (it == touches.end() || it->phase == TouchPhase::Canceled) {
            press_.reset();
            return;
        }
        position = it->position;
        released = it->phase == TouchPhase::Ended;
    }
    // The mark stays once set: moving 15 pixels away and back is still a drag, while exactly 10 is
    // not.
    if (Vec2::Distance(position, press_->start) > DragThresholdPixels) press_->dragged = true;
    if (released) Finish(position);
}

void ColliderTaps::Step(FramePhase phase, double) {
    if (phase != FramePhase::Input) return;
    const Input* input = engine_.Module<Input>();
    if (!input) return;
    if (press_) {
        Follow(*input);
    } else {
        TryBegin(*input);
    }
    // Rebuilt last, because TryBegin compares against the fingers of the previous frame.
    heldFingers_.clear();
    for (const Touch& t : input->touches()) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) heldFingers_.push_back(t.fingerId);
    }
}

}  // namespace platform
