#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

class Collider2D;
class Engine;
class Input;

// Presses on the salon's 2D colliders, with the mouse's left button or the first touch, read
// once per frame in the input phase. A press begins on the collider drawn on top under the
// pointer (the shared draw order) and its object's TapTarget components hear of the press, of
// its release wherever it ends, and of a tap when it is released over that collider without
// having been dragged more than DragThresholdPixels. A press that begins over an interface
// element does not reach the world, and a release over one is not a tap.
class ColliderTaps : public EngineModule {
public:
    static constexpr float DragThresholdPixels = 10;
    // The pointer id of the mouse; touches use their finger id.
    static constexpr int MousePointerId = -1;

    explicit ColliderTaps(Engine& engine) : engine_(engine) {}
    // The engine's tap module; it is added on the first call.
    static ColliderTaps& Of(Engine& engine);

    // Answers whether a pointer is over an interface element; the interface's event system sets
    // it. Without it nothing is over the interface.
    void SetPointerOverInterface(std::function<bool(int pointerId)> query) { overInterface_ = std::move(query); }

    // The collider taking part that is drawn on top at a screen point, seen by the main camera.
    Collider2D* TopMostAt(Vec2 screen) const;

    void Step(FramePhase phase, double deltaTime) override;

private:
    struct Press {
        int pointerId;
        Vec2 start;
        Handle<Collider2D> collider;
        bool dragged = false;
    };

    bool OverInterface(int pointerId) const { return overInterface_ && overInterface_(pointerId); }
    void TryBegin(const Input& input);
    void Begin(int pointerId, Vec2 position);
    void Follow(const Input& input);
    void Finish(Vec2 position);

    Engine& engine_;
    std::function<bool(int)> overInterface_;
    std::optional<Press> press_;
    std::vector<int> heldFingers_;  // touches down at the end of the previous frame
};

}  // namespace platform
