#pragma once
#include <vector>

namespace platform {

class Camera;
class Engine;
class GameObject;
class Renderer;

// Where something is drawn among the salon's renderers: its enclosing sorting groups, outermost
// first, then its own renderer. Each level compares by sorting layer, then order, then z distance
// to the camera (farther first). The renderer and the collider taps share it: what is drawn on
// top is what a tap hits.
class DrawOrder {
public:
    struct Level {
        int layer = 0;
        int order = 0;
        float depth = 0;  // z distance from the camera
    };

    // The place of a renderer, or of an object through its first renderer (layer 0, order 0 without one).
    static DrawOrder Of(const Renderer& renderer, const Camera* camera);
    static DrawOrder Of(const GameObject& object, const Camera* camera);
    // The active, enabled renderers in drawing order; equal places keep the scene order.
    static std::vector<Renderer*> DrawList(const Engine& engine, const Camera* camera);

    // True when this is drawn before (under) `other`.
    bool operator<(const DrawOrder& other) const;
    const std::vector<Level>& levels() const { return levels_; }

private:
    static DrawOrder Build(const GameObject& object, const Renderer* own, const Camera* camera);

    std::vector<Level> levels_;
};

}  // namespace platform
