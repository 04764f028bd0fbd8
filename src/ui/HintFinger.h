#pragma once
#include "platform/Handle.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Vexel {

// The main canvas's hint finger: points at a world object and follows it until hidden. Apart
// from the tutorial's own pointers, it shows the player where to tap next.
class HintFinger {
public:
    // The canvas's finger object; hidden until pointed.
    void Bind(platform::GameObject* finger);
    // Remembers the target, puts the finger on it and shows it.
    void Show(platform::Transform& target);
    // Forgets the target and hides the finger.
    void Hide();
    // Hides the finger but keeps its target.
    void Conceal();
    // Once per frame: a shown finger stays on its target.
    void Follow();
    bool HasTarget() const { return bool(target_); }

private:
    platform::Handle<platform::GameObject> finger_;
    platform::Handle<platform::GameObject> target_;
};

}  // namespace Vexel
