#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/BezierPath.h"
#include "platform/tween/Tween.h"

namespace platform {

class Component;
class GameObject;
class Trackable;
class Transform;

// Tweens of scene objects' transforms. Each is keyed by the object (for Kill) and holds it
// weakly: once the object is destroyed the tween stops without a call. A move by an offset is
// the move with SetRelative(). Tweens of other values (fades, volumes, camera size) use the
// float tween directly:
//     TweenModule::Of(engine).To(&image, ObjectTweens::AliveWhile(image), getter, setter, end, duration);
class ObjectTweens {
public:
    static Tween Move(Transform& transform, Vec3 end, double duration);
    static Tween LocalMove(Transform& transform, Vec3 end, double duration);
    static Tween LocalMoveX(Transform& transform, float x, double duration);
    static Tween LocalMoveY(Transform& transform, float y, double duration);
    static Tween Jump(Transform& transform, Vec3 end, float power, int count, double duration);
    static Tween LocalJump(Transform& transform, Vec3 end, float power, int count, double duration);
    static Tween Scale(Transform& transform, Vec3 end, double duration);
    static Tween LocalRotate(Transform& transform, float degrees, double duration);
    // A world-space path; with `lookAt`, the object turns so its x axis faces that point.
    static Tween Path(Transform& transform, std::vector<BezierSegment<Vec3>> segments, double duration,
                      std::optional<Vec3> lookAt = std::nullopt, int samplesPerSegment = 10);

    // Every tween of the target, and every sequence holding one. Returns how many were killed.
    static int Kill(GameObject& object, bool complete = false);
    static int Kill(Transform& transform, bool complete = false);
    static int Kill(Component& component, bool complete = false);

    // True while the engine object lives: the liveness of a tween's target, or a SetLink to the
    // component that started the tween.
    static std::function<bool()> AliveWhile(const Trackable& target);
};

}  // namespace platform
