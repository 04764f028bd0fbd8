#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/BezierPath.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {

class TweenNode;
class TweenRoot;

// The value types a tween blends.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

// The game's tweens, stepped once per frame in creation order. Each step hands its unused time
// to the next one, so a sequence ends in the same state with the same callbacks in the same
// order at any frame rate. Targets are weak: every tween carries a target key (for kill by
// target) and a liveness test, and stops silently, calling nothing, once its target is gone.
// A tween made before a frame's step plays that whole frame; one made during the step (from a
// callback) starts with the next frame.
class TweenEngine {
public:
    using Liveness = std::function<bool()>;
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Accepted for the start-up settings and ignored: storage grows as needed.
    void SetCapacity(int tweens, int sequences);
    void SetDefaultRecycle(bool recycle);

    void Step(double dt);

    // From the value at the tween's start to `end`. The value type is the getter's, so a literal
    // end (1, 0.5) converts to it instead of choosing another type.
    template <class Get, TweenValue T = std::decay_t<std::invoke_result_t<Get&>>>
    Tween To(const void* key, Liveness alive, Get get, std::type_identity_t<Setter<T>> set, std::type_identity_t<T> end,
             double duration) {
        return Value<T>(key, std::move(alive), std::move(get), std::move(set), end, duration, false);
    }
    // From `start` back to the value the target had when the tween started.
    template <class Get, TweenValue T = std::decay_t<std::invoke_result_t<Get&>>>
    Tween From(const void* key, Liveness alive, Get get, std::type_identity_t<Setter<T>> set,
               std::type_identity_t<T> start, double duration) {
        return Value<T>(key, std::move(alive), std::move(get), std::move(set), start, duration, true);
    }
    // `count` hops of height `power` on the y axis while moving to `end`.
    Tween Jump(const void* key, Liveness alive, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float power, int count,
               double duration);
    Tween Jump(const void* key, Liveness alive, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float power, int count,
               double duration);
    // Along cubic Bézier segments from the value at the tween's start through each segment's end.
    Tween Path(const void* key, Liveness alive, Getter<Vec2> get, Setter<Vec2> set,
               std::vector<BezierSegment<Vec2>> segments, double duration, PathOptions<Vec2> options = {});
    Tween Path(const void* key, Liveness alive, Getter<Vec3> get, Setter<Vec3> set,
               std::vector<BezierSegment<Vec3>> segments, double duration, PathOptions<Vec3> options = {});

    Sequence NewSequence();

    // Every tween of the target, sequences holding one of its tweens included. `complete` first
    // plays each to its end, firing its callbacks. Returns how many were killed.
    int Kill(const void* key, bool complete = false);
    // Tweens and sequences not yet finished.
    std::size_t ActiveCount() const;

private:
    friend class TweenRef;
    friend class Sequence;

    // Made for float, Vec2 and Vec3 (TweenEngine.cpp).
    template <class T>
    Tween Value(const void* key, Liveness alive, Getter<T> get, Setter<T> set, T value, double duration, bool from);
    TweenRoot* Find(std::uint64_t id) const;
    std::uint64_t Add(std::unique_ptr<TweenNode> node);
    Tween AddTween(std::unique_ptr<TweenNode> node);
    // Takes a top-level tween that has not played yet out of the engine, for a sequence.
    std::unique_ptr<TweenNode> Detach(std::uint64_t id);
    void DropFinished();

    std::vector<std::unique_ptr<TweenRoot>> roots_;
    // Made during a step; they join the others after it.
    std::vector<std::unique_ptr<TweenRoot>> added_;
    std::unordered_map<std::uint64_t, TweenRoot*> byId_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace platform
