/*
 * Builds tweens that move, scale, rotate or jump a scene object's transform or send it along a
 * path. Each builder pairs a getter with a setter, and Property binds the pair to the game object.
 * The pair then goes to the object's tween engine together with the object's address as key and a
 * liveness test. The Kill overloads look tweens up by that same kind of key, so the key used at
 * creation decides which overload finds them.
 */
#include "platform/tween/ObjectTweens.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenModule.h"

namespace platform {
namespace {

TweenEngine& TweensOf(const GameObject& object) { return TweenModule::Of(object.engine()); }

// The getter and setter reach the transform through the object on every call: the tween never
// keeps a transform pointer, and it only calls them while the object lives.
template <class T, class Get, class Put>
auto Property(GameObject* object, Get get, Put put) {
    return std::pair{TweenEngine::Getter<T>([object, get] { return get(object->transform()); }),
                     TweenEngine::Setter<T>([object, put](T v) { put(object->transform(), v); })};
}

// T follows from the end value, so the same helper serves single floats and whole vectors. The end
// must have exactly the type that the getter returns and the setter takes.
template <class T, class Get, class Put>
Tween ValueTo(Transform& transform, T end, double duration, Get get, Put put) {
    // The key is the game object and not the transform, which is what lets both the object and the
    // transform overloads of Kill find this tween.
    GameObject* object = &transform.gameObject();
    auto [getter, setter] = Property<T>(object, get, put);
    return TweensOf(*object).To(object, ObjectTweens::AliveWhile(*object), getter, setter, end, duration);
}

// The jump counterpart of ValueTo. It is fixed to Vec3 because the hops are added to a position's
// y axis, and it uses the same key and liveness test.
template <class Get, class Put>
Tween JumpTo(Transform& transform, Vec3 end, float power, int count, double duration, Get get, Put put) {
    GameObject* object = &transform.gameObject();
    auto [getter, setter] = Property<Vec3>(object, get, put);
    return TweensOf(*object).Jump(object, ObjectTweens::AliveWhile(*object), getter, setter, end, power, count,
                                  duration);
}

Vec3 WorldPosition(Transform& t) { return t.position(); }
// World positions are written through SetPosition, whereas the local variants below assign the
// field directly. The getter and setter of a tween must use the same space, or it would start from
// a value that does not match what it writes.
void SetWorldPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 LocalPosition(Transform& t) { return t.localPosition; }
void SetLocalPosition(Transform& t, Vec3 v) { t.localPosition = v; }

}  // namespace

Tween ObjectTweens::Move(Transform& transform, Vec3 end, double duration) {
    return ValueTo(transform, end, duration, WorldPosition, SetWorldPosition);
}

Tween ObjectTweens::LocalMove(Transform& transform, Vec3 end, double duration) {
    return ValueTo(transform, end, duration, LocalPosition, SetLocalPosition);
}

Tween ObjectTweens::LocalMoveX(Transform& transform, float x, double duration) {
    // Reads and writes x alone, so a LocalMoveY tween can run on the same transform without either
    // one overwriting the other's axis.
    return ValueTo(
        transform, x, duration, [](Transform& t) { return t.localPosition.x; },
        [](Transform& t, float v) { t.localPosition.x = v; });
}

Tween ObjectTweens::LocalMoveY(Transform& transform, float y, double duration) {
    return ValueTo(
        transform, y, duration, [](Transform& t) { return t.localPosition.y; },
        [](Transform& t, float v) { t.localPosition.y = v; });
}

Tween ObjectTweens::Jump(Transform& transform, Vec3 end, float power, int count, double duration) {
    return JumpTo(transform, end, power, count, duration, WorldPosition, SetWorldPosition);
}

Tween ObjectTweens::LocalJump(Transform& transform, Vec3 end, float power, int count, double duration) {
    return JumpTo(transform, end, power, count, duration, LocalPosition, SetLocalPosition);
}

Tween ObjectTweens::Scale(Transform& transform, Vec3 end, double duration) {
    return ValueTo(
        transform, end, duration, [](Transform& t) { return t.localScale; },
        [](Transform& t, Vec3 v) { t.localScale = v; });
}

Tween ObjectTweens::LocalRotate(Transform& transform, float degrees, double duration) {
    // Interpolates the angle as a plain number and does not look for the shorter way round: from
    // 350 to 10 it turns back through 340 degrees.
    return ValueTo(
        transform, degrees, duration, [](Transform& t) { return t.localRotation; },
        [](Transform& t, float v) { t.localRotation = v; });
}

Tween ObjectTweens::Path(Transform& transform, std::vector<BezierSegment<Vec3>> segments, double duration,
                         std::optional<Vec3> lookAt, int samplesPerSegment) {
    GameObject* object = &transform.gameObject();
    auto [getter, setter] = Property<Vec3>(object, WorldPosition, SetWorldPosition);
    PathOptions<Vec3> options;
    options.samplesPerSegment = samplesPerSegment;
    // Without a point to face, orient stays empty and the path tween leaves the rotation alone,
    // even though it could otherwise face along its direction of travel.
    if (lookAt) {
        options.lookAt = lookAt;
        // The raw object pointer relies on the tween's liveness test, as the getter and setter do.
        // It is called right after a position is written, never on its own.
        options.orient = [object](float degrees) { object->transform().SetRotation(degrees); };
    }
    return TweensOf(*object).Path(object, AliveWhile(*object), getter, setter, std::move(segments), duration,
                                  std::move(options));
}

int ObjectTweens::Kill(GameObject& object, bool complete) { return TweensOf(object).Kill(&object, complete); }

int ObjectTweens::Kill(Transform& transform, bool complete) { return Kill(transform.gameObject(), complete); }

// Matches tweens whose key is the component itself. The transform tweens built here are keyed by
// the game object, so this overload leaves them running.
int ObjectTweens::Kill(Component& component, bool complete) {
    return TweensOf(component.gameObject()).Kill(&component, complete);
}

std::function<bool()> ObjectTweens::AliveWhile(const Trackable& target) {
    // The test holds the liveness record itself, which outlives the object and reads as dead once
    // it is gone: asked every frame, it is a plain read instead of locking a weak reference.
    return [record = target.Watch().lock()] { return record->alive; };
}

}  // namespace platform
