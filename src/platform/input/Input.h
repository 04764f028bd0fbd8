#pragma once
#include <string>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Backspace, Return, F11, Left, Right, Up, Down };

// The input state of the current frame. The host (desktop program, headless runner, tests)
// injects device events at any time; they take effect at the start of the next frame, so every
// component of one frame sees the same state.
class Input : public EngineModule {
public:
    // Touches of this frame (a touch that ended stays listed for the frame it ended in).
    int touchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(size_t(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // Mouse buttons: 0 left, 1 right, 2 middle.
    bool GetMouseButton(int button) const { return Valid(button) && held_[button]; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && pressed_[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && released_[button]; }
    Vec2 mousePosition() const { return mouse_; }
    float mouseScrollDelta() const { return scroll_; }

    bool GetKeyDown(Key key) const;
    // Text typed during this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    // Injection.
    void InjectMouseMove(Vec2 position);
    void InjectMouseButton(int button, bool down, Vec2 position);
    void InjectScroll(float delta);
    void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
    void InjectKey(Key key);
    void InjectText(std::string text);

    void Step(FramePhase phase, double deltaTime) override;

private:
    static bool Valid(int button) { return button >= 0 && button < 3; }
    struct Pending {
        enum Kind { Move, Button, Scroll, TouchEvent, KeyPress, Text } kind;
        Vec2 position;
        int button = 0;
        bool down = false;
        float scroll = 0;
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        Key key = Key::Escape;
        std::string text;
    };
    void Apply(const Pending& event);

    std::vector<Pending> pending_;
    std::vector<Touch> touches_;
    Vec2 mouse_;
    bool held_[3] = {false, false, false};
    bool pressed_[3] = {false, false, false};
    bool released_[3] = {false, false, false};
    float scroll_ = 0;
    std::vector<Key> keys_;
    std::string text_;
};

}  // namespace platform
