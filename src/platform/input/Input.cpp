/*
 * Queues injected device events and turns them into the input state of one frame. The Inject
 * methods only append to the pending list; at the start of a frame Step clears what lasted a
 * single frame and then applies the queue in order of arrival. Held buttons, the mouse position
 * and unfinished touches carry over between frames.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace platform {

bool Input::GetKeyDown(Key key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::InjectMouseMove(Vec2 position) {
    Pending event{};
    event.kind = Pending::Move;
    event.position = position;
    pending_.push_back(event);
}

void Input::InjectMouseButton(int button, bool down, Vec2 position) {
    Pending event{};
    event.kind = Pending::Button;
    event.position = position;
    event.button = button;
    event.down = down;
    pending_.push_back(event);
}

void Input::InjectScroll(float delta) {
    Pending event{};
    event.kind = Pending::Scroll;
    event.scroll = delta;
    pending_.push_back(event);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Pending event{};
    event.kind = Pending::TouchEvent;
    event.position = position;
    event.fingerId = fingerId;
    event.phase = phase;
    pending_.push_back(event);
}

void Input::InjectKey(Key key) {
    Pending event{};
    event.kind = Pending::KeyPress;
    event.key = key;
    pending_.push_back(event);
}

void Input::InjectText(std::string text) {
    Pending event{};
    event.kind = Pending::Text;
    event.text = std::move(text);
    pending_.push_back(event);
}

void Input::Apply(const Pending& event) {
    switch (event.kind) {
        case Pending::Move: mouse_ = event.position; break;
        case Pending::Button:
            mouse_ = event.position;
            // An unknown button still moves the mouse but must not index the three-element arrays.
            if (!Valid(event.button)) break;
            // Only a change of the held state counts, so a repeated down makes no second press. A
            // down and an up queued for the same frame set both flags and leave the button not
            // held.
            if (event.down && !held_[event.button]) pressed_[event.button] = true;
            if (!event.down && held_[event.button]) released_[event.button] = true;
            held_[event.button] = event.down;
            break;
        case Pending::Scroll: scroll_ += event.scroll; break;
        case Pending::TouchEvent: {
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == event.fingerId; });
            if (it == touches_.end()) {
                touches_.push_back({event.fingerId, event.position, {}, event.phase});
            } else {
                // Several moves in one frame add up: x going from 10 to 14 to 20 gives a delta of
                // 4 + 6 = 10.
                it->deltaPosition = it->deltaPosition + (event.position - it->position);
                it->position = event.position;
                // A touch that began this frame keeps reporting Began until the next frame.
                if (it->phase != TouchPhase::Began || event.phase == TouchPhase::Ended ||
                    event.phase == TouchPhase::Canceled) {
                    it->phase = event.phase;
                }
            }
            break;
        }
        case Pending::KeyPress: keys_.push_back(event.key); break;
        case Pending::Text: text_ += event.text; break;
    }
}

void Input::Step(FramePhase phase, double) {
    // Later phases change nothing, so the state holds for the whole frame.
    if (phase != FramePhase::FrameStart) return;
    // Forget what belonged to the previous frame.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // A touch that gets no event this frame reads as stationary; the events applied below
    // overwrite this.
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    std::fill(std::begin(released_), std::end(released_), false);
    scroll_ = 0;
    keys_.clear();
    text_.clear();
    // Taking the queue out leaves pending_ empty, so each event is applied once.
    auto events = std::exchange(pending_, {});
    for (const auto& e : events) Apply(e);
}

}  // namespace platform
