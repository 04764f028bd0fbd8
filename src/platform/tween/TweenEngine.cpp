/*
 * Keeps the top-level tweens in creation order and steps them, with a map from id to root through
 * which handles find them. The factory methods build a node, and Add wraps it in a root and gives
 * out its id. During a step new roots wait in added_, so roots_ does not change while it is being
 * walked. Finishing or killing only marks a root; DropFinished frees it after the stepping loop,
 * so root pointers hold while callbacks run.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenRoot.h"
#include "platform/tween/ValueTween.h"

namespace platform {

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

void TweenEngine::SetCapacity(int, int) {}
void TweenEngine::SetDefaultRecycle(bool) {}

void TweenEngine::Step(double dt) {
    stepping_ = true;
    for (const std::unique_ptr<TweenRoot>& root : roots_) root->Step(dt);
    stepping_ = false;
    DropFinished();
    // These join after the sweep, so one killed in the step that made it stays listed until the
    // next step's sweep; Find and ActiveCount already pass over it.
    for (std::unique_ptr<TweenRoot>& root : added_) roots_.push_back(std::move(root));
    added_.clear();
}

void TweenEngine::DropFinished() {
    auto finished = [this](const std::unique_ptr<TweenRoot>& root) {
        if (!root->Finished()) return false;
        byId_.erase(root->Id());
        return true;
    };
    // The predicate also erases the map entry. remove_if calls it once per root and keeps the
    // others in their order, so creation order survives.
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), finished), roots_.end());
}

std::uint64_t TweenEngine::Add(std::unique_ptr<TweenNode> node) {
    std::uint64_t id = nextId_++;
    auto root = std::make_unique<TweenRoot>(id, std::move(node));
    // The pointer stays valid when a vector grows or the root changes lists, since only the
    // unique_ptr moves. It must be read before the root is moved away below.
    byId_[id] = root.get();
    (stepping_ ? added_ : roots_).push_back(std::move(root));
    return id;
}

Tween TweenEngine::AddTween(std::unique_ptr<TweenNode> node) { return Tween(this, Add(std::move(node))); }

Sequence TweenEngine::NewSequence() { return Sequence(this, Add(std::make_unique<SequenceNode>())); }

TweenRoot* TweenEngine::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    // A finished root can remain in the map until the sweep, so it is hidden here.
    return it != byId_.end() && !it->second->Finished() ? it->second : nullptr;
}

std::unique_ptr<TweenNode> TweenEngine::Detach(std::uint64_t id) {
    TweenRoot* root = Find(id);
    if (!root) return nullptr;
    if (root->Started()) {
        Log::Warning("A tween that has already played cannot join a sequence");
        return nullptr;
    }
    // From here on, handles with this id find nothing, so later settings made through them have no
    // effect.
    byId_.erase(id);
    return root->Release();
}

int TweenEngine::Kill(const void* key, bool complete) {
    // Collected first: completing one may create or kill others.
    std::vector<TweenRoot*> matches;
    for (const auto* list : {&roots_, &added_}) {
        for (const std::unique_ptr<TweenRoot>& root : *list) {
            // Finished is tested first because a root that has lost its node counts as finished
            // and has nothing to ask.
            if (!root->Finished() && root->Node()->UsesTarget(key)) matches.push_back(root.get());
        }
    }
    // A callback run by one kill may finish a later match, which still counts in the result.
    for (TweenRoot* root : matches) root->Kill(complete);
    return static_cast<int>(matches.size());
}

std::size_t TweenEngine::ActiveCount() const {
    auto active = [](const std::unique_ptr<TweenRoot>& root) { return !root->Finished(); };
    return static_cast<std::size_t>(std::count_if(roots_.begin(), roots_.end(), active) +
                                    std::count_if(added_.begin(), added_.end(), active));
}

template <class T>
Tween TweenEngine::Value(const void* key, Liveness alive, Getter<T> get, Setter<T> set, T value, double duration,
                         bool from) {
    using Direction = typename ValueTween<T>::Direction;
    return AddTween(std::make_unique<ValueTween<T>>(key, std::move(alive), std::move(get), std::move(set), value,
                                                    duration, from ? Direction::From : Direction::To));
}

// To and From in the header call Value, whose body is only here, so these lines supply the types
// they accept; another type would fail to link.
template Tween TweenEngine::Value(const void*, Liveness, Getter<float>, Setter<float>, float, double, bool);
template Tween TweenEngine::Value(const void*, Liveness, Getter<Vec2>, Setter<Vec2>, Vec2, double, bool);
template Tween TweenEngine::Value(const void*, Liveness, Getter<Vec3>, Setter<Vec3>, Vec3, double, bool);

Tween TweenEngine::Jump(const void* key, Liveness alive, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float power,
                        int count, double duration) {
    return AddTween(std::make_unique<JumpTween<Vec2>>(key, std::move(alive), std::move(get), std::move(set), end,
                                                      power, count, duration));
}

Tween TweenEngine::Jump(const void* key, Liveness alive, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float power,
                        int count, double duration) {
    return AddTween(std::make_unique<JumpTween<Vec3>>(key, std::move(alive), std::move(get), std::move(set), end,
                                                      power, count, duration));
}

Tween TweenEngine::Path(const void* key, Liveness alive, Getter<Vec2> get, Setter<Vec2> set,
                        std::vector<BezierSegment<Vec2>> segments, double duration, PathOptions<Vec2> options) {
    return AddTween(std::make_unique<PathTween<Vec2>>(key, std::move(alive), std::move(get), std::move(set),
                                                      std::move(segments), duration, std::move(options)));
}

Tween TweenEngine::Path(const void* key, Liveness alive, Getter<Vec3> get, Setter<Vec3> set,
                        std::vector<BezierSegment<Vec3>> segments, double duration, PathOptions<Vec3> options) {
    return AddTween(std::make_unique<PathTween<Vec3>>(key, std::move(alive), std::move(get), std::move(set),
                                                      std::move(segments), duration, std::move(options)));
}

}  // namespace platform
