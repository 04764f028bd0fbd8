#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

// What the event system knows about one pointer (the mouse or a finger) while it is pressed.
struct PointerEventData {
    static constexpr int MousePointerId = -1;

    int pointerId = MousePointerId;  // -1 for the mouse, otherwise the finger id
    Vec2 position;                   // screen pixels
    Vec2 delta;                      // since the previous frame
    Vec2 pressPosition;
    float scrollDelta = 0;           // mouse wheel, for scroll handlers
    bool dragging = false;
    // Cleared once the pointer has moved beyond the drag threshold: the release is no click then.
    bool eligibleForClick = false;
    // A drag handler may clear it at the start of a press to follow the pointer at once (sliders).
    bool useDragThreshold = true;
    Handle<GameObject> pointerCurrentRaycast;  // the object hit under the pointer now
    Handle<GameObject> rawPointerPress;        // the object hit at the press
    Handle<GameObject> pointerPress;           // receives the release and the click
    Handle<GameObject> pointerDrag;            // receives the drag
};

}  // namespace platform
