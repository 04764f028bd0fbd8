/*
 * Turns mouse and touch state into press, move, release and wheel events. Each pointer is raycast
 * once per frame, and its data stays in a map from press to release, which is how later frames
 * know what was pressed or dragged. Handlers run one by one, and an exception in one is reported
 * without stopping the rest.
 */
#include <exception>
#include <set>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyboardFocusTarget.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

// Calls each handler of type H on one object. Whether it is alive and enabled is checked just
// before its call, because an earlier handler may have destroyed or disabled it.
template <class H, class Call>
void UiEventSystem::Execute(GameObject* target, const char* name, Call&& call) {
    if (!target) return;
    for (Component* component : HandlersOf<H>(*target)) {
        if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(component));
        } catch (const std::exception& error) {
            engine_.ReportError(std::string(name) + " on '" + target->Path() + "'", error.what());
        }
    }
}

// Only the one object found from `from` gets the event. It is returned even when its handler
// threw, so a failed press still counts as pressed.
template <class H, class Call>
GameObject* UiEventSystem::ExecuteHierarchy(GameObject* from, const char* name, Call&& call) {
    GameObject* target = FindHandlerObject<H>(from);
    Execute<H>(target, name, call);
    return target;
}

GameObject* UiEventSystem::RecordHit(int id, Vec2 position) const {
    Graphic* graphic = Raycast(position);
    GameObject* hit = graphic ? &graphic->gameObject() : nullptr;
    // A miss is recorded too, so a query in this frame can answer false without another raycast.
    over_[id] = {engine_.FrameCount(), Handle<GameObject>(hit), hit != nullptr};
    return hit;
}

void UiEventSystem::ProcessPointers(const Input& input) {
    // Where fingers are down the mouse is their mirror (the desktop's left button is also finger 0):
    // the fingers alone are the pointers then, or every press would click twice.
    if (input.touchCount() == 0) {
        ProcessPointer(PointerEventData::MousePointerId, input.mousePosition(), input.GetMouseButtonDown(0),
                       input.GetMouseButtonUp(0), false);
    }
    std::set<int> present;
    for (const Touch& touch : input.touches()) {
        present.insert(touch.fingerId);
        const bool canceled = touch.phase == TouchPhase::Canceled;
        const bool ended = canceled || touch.phase == TouchPhase::Ended;
        // The first sight of a finger presses it, also for a tap that began and ended in one frame.
        ProcessPointer(touch.fingerId, touch.position, !canceled, ended, canceled);
    }
    // A finger that vanished without ending is let go without a click.
    std::vector<int> vanished;
    // The ids are collected first, since erasing from the map inside this loop would break its
    // iterator.
    for (auto& [id, pointer] : pressed_) {
        if (id != PointerEventData::MousePointerId && !present.contains(id)) vanished.push_back(id);
    }
    for (int id : vanished) {
        PointerEventData pointer = pressed_[id];
        pressed_.erase(id);
        Release(pointer, nullptr, true);
    }
    Scroll(input);
}

// A touch passes `down` in every frame until it is canceled, but only an id not yet in the map is
// pressed; after that it moves. A tap within one frame gets Press and then Release, with no Move
// between.
void UiEventSystem::ProcessPointer(int id, Vec2 position, bool down, bool up, bool canceled) {
    // An idle mouse costs no raycast; a query of it raycasts then.
    if (!down && !up && !pressed_.contains(id)) return;
    GameObject* hit = RecordHit(id, position);
    if (down && !pressed_.contains(id)) {
        PointerEventData& pointer = pressed_[id];
        pointer.pointerId = id;
        pointer.position = pointer.pressPosition = position;
        Press(pointer, hit);
    } else if (pressed_.contains(id)) {
        Move(pressed_[id], position, hit);
    }
    if (up && pressed_.contains(id)) {
        // Release works on a copy because the entry is erased first; handlers then run with the
        // pointer already gone from the map.
        PointerEventData pointer = pressed_[id];
        pressed_.erase(id);
        Release(pointer, hit, canceled);
    }
}

void UiEventSystem::Press(PointerEventData& pointer, GameObject* hit) {
    pointer.delta = {};
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pointerCurrentRaycast = hit;
    pointer.rawPointerPress = hit;
    // The focus moves before the down handlers run, so they can still set it elsewhere.
    SetKeyboardFocus(FindHandlerObject<KeyboardFocusTarget>(hit));
    GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(hit, "OnPointerDown", [&](auto& h) { h.OnPointerDown(pointer); });
    // Without a down handler the object that would take the click counts as pressed. If a down
    // handler sits on one object and the click handler on another, the two differ in Release and
    // no click follows.
    pointer.pointerPress = pressed ? pressed : FindHandlerObject<PointerClickHandler>(hit);
    pointer.pointerDrag = FindHandlerObject<DragHandler>(hit);
    Execute<InitializePotentialDragHandler>(pointer.pointerDrag.Get(), "OnInitializePotentialDrag",
                                            [&](auto& h) { h.OnInitializePotentialDrag(pointer); });
}

void UiEventSystem::Move(PointerEventData& pointer, Vec2 position, GameObject* hit) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.pointerCurrentRaycast = hit;
    // With the default threshold of 10, a move from (0, 0) to (6, 8) covers exactly 10 and counts
    // as beyond. Coming back closer does not make the press a click again.
    const bool beyond = Vec2::Distance(position, pointer.pressPosition) >= dragThreshold;
    if (beyond) pointer.eligibleForClick = false;
    const bool moving = pointer.delta != Vec2{};
    GameObject* drag = pointer.pointerDrag.Get();
    // A pointer held still sends no drag steps.
    if (!moving || !drag) return;
    // If a handler has switched the threshold off, the first movement of any size starts the drag.
    if (!pointer.dragging && (beyond || !pointer.useDragThreshold)) {
        Execute<BeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(pointer); });
        // Set after the call, so OnBeginDrag still sees `dragging` as false. The first OnDrag
        // follows in the same frame.
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    // The drag takes the pointer over: what was pressed is let go and will not be clicked.
    if (GameObject* pressed = pointer.pointerPress.Get(); pressed && pressed != drag) {
        // An object that is both pressed and dragged skips this and gets its OnPointerUp in
        // Release.
        Execute<PointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer); });
        pointer.eligibleForClick = false;
        pointer.pointerPress.Reset();
    }
    Execute<DragHandler>(drag, "OnDrag", [&](auto& h) { h.OnDrag(pointer); });
}

void UiEventSystem::Release(PointerEventData& pointer, GameObject* hit, bool canceled) {
    pointer.pointerCurrentRaycast = hit;
    GameObject* pressed = pointer.pointerPress.Get();
    Execute<PointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer); });
    // Read again because the up handler may have destroyed the object or cleared the press.
    pressed = pointer.pointerPress.Get();
    // A click needs the release to lead to the same object as the press. The filter is asked last,
    // so it sees only clicks that would otherwise go through.
    if (!canceled && pressed && pointer.eligibleForClick && pressed == FindHandlerObject<PointerClickHandler>(hit) &&
        ClickAllowed(*pressed, pointer)) {
        Execute<PointerClickHandler>(pressed, "OnPointerClick", [&](auto& h) { h.OnPointerClick(pointer); });
    }
    // The end of a drag is sent after any click, and also when the pointer was canceled.
    if (pointer.dragging) {
        Execute<EndDragHandler>(pointer.pointerDrag.Get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(pointer); });
    }
    pointer.dragging = false;
    pointer.pointerPress.Reset();
    pointer.pointerDrag.Reset();
}

bool UiEventSystem::ClickAllowed(GameObject& target, const PointerEventData& pointer) const {
    if (!clickFilter_) return true;
    try {
        return clickFilter_(target, pointer);
    } catch (const std::exception& error) {
        engine_.ReportError("click filter on '" + target.Path() + "'", error.what());
        // A filter that throws blocks the click.
        return false;
    }
}

void UiEventSystem::Scroll(const Input& input) {
    if (input.mouseScrollDelta() == 0) return;
    auto it = over_.find(PointerEventData::MousePointerId);
    // An idle mouse has no record for this frame, so the wheel makes the raycast itself.
    GameObject* hit = it != over_.end() && it->second.frame == engine_.FrameCount()
                          ? it->second.hit.Get()
                          : RecordHit(PointerEventData::MousePointerId, input.mousePosition());
    // Separate data, so scrolling with the button held leaves the running press or drag as it is.
    PointerEventData pointer;
    pointer.position = input.mousePosition();
    pointer.scrollDelta = input.mouseScrollDelta();
    pointer.pointerCurrentRaycast = hit;
    ExecuteHierarchy<ScrollHandler>(hit, "OnScroll", [&](auto& h) { h.OnScroll(pointer); });
}

}  // namespace platform
