#pragma once
#include <optional>

#include "platform/Math.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace Vexel {

// Where a tap on an object lands on the screen and what would take a tap there, by the rules of
// the game's own input: the interface's raycast first, then the world's colliders through the
// main camera.
class TapProbe {
public:
    // What takes a press at a screen point: an interface graphic's object, a collider's object, or none.
    struct Taker {
        platform::GameObject* object = nullptr;
        bool interface = false;
    };

    explicit TapProbe(platform::Engine& engine) : engine_(engine) {}

    // The object's centre on the screen: the middle of its rectangle for an interface node; for a
    // world object the middle of its collider, or its position, seen by the main camera. None
    // when no camera sees a world object.
    std::optional<platform::Vec2> CentreOf(const platform::GameObject& object) const;
    bool OnScreen(platform::Vec2 point) const;
    Taker TakerAt(platform::Vec2 point) const;
    // Whether a tap that `taker` takes is a tap on `target`: the taker is the target or inside
    // it; an interface taker may also be the object that handles clicks for the target (a
    // button under its label); a collider may also belong to an object holding the target.
    static bool Reaches(const Taker& taker, platform::GameObject& target);

private:
    platform::Engine& engine_;
};

}  // namespace Vexel
