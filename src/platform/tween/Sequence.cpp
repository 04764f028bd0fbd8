/*
 * Implements the sequence handle, which forwards each building step to the SequenceNode it refers
 * to. Adding a tween goes through Place, which takes the node out of the engine and gives it to
 * the sequence. Each method returns the handle, so calls can be chained.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

template <class F>
Sequence& Sequence::Place(const TweenRef& tween, F&& place) {
    auto* sequence = static_cast<SequenceNode*>(Node());
    // A sequence cannot contain itself, and a node cannot move between engines. Such calls, like
    // those on a handle with no node, change nothing.
    if (!sequence || tween.engine_ != Engine() || tween.id_ == Id()) return *this;
    // Detach passes on ownership; when it returns no node, the sequence stays as it was.
    if (std::unique_ptr<TweenNode> node = Engine()->Detach(tween.id_)) place(*sequence, std::move(node));
    return *this;
}

Sequence& Sequence::Append(const TweenRef& tween) {
    return Place(tween, [](SequenceNode& s, std::unique_ptr<TweenNode> n) { s.Append(std::move(n)); });
}

Sequence& Sequence::Join(const TweenRef& tween) {
    return Place(tween, [](SequenceNode& s, std::unique_ptr<TweenNode> n) { s.Join(std::move(n)); });
}

Sequence& Sequence::Insert(double at, const TweenRef& tween) {
    return Place(tween, [at](SequenceNode& s, std::unique_ptr<TweenNode> n) { s.Insert(at, std::move(n)); });
}

Sequence& Sequence::AppendInterval(double seconds) {
    // The cast relies on this handle's id always naming a SequenceNode.
    return With([&](TweenNode& n) { static_cast<SequenceNode&>(n).AppendInterval(seconds); });
}

Sequence& Sequence::PrependInterval(double seconds) {
    return With([&](TweenNode& n) { static_cast<SequenceNode&>(n).PrependInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return With([&](TweenNode& n) { static_cast<SequenceNode&>(n).AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    return With([&](TweenNode& n) { static_cast<SequenceNode&>(n).InsertCallback(at, std::move(callback)); });
}

Sequence& Sequence::SetTarget(const void* key, std::function<bool()> alive) {
    return With([&](TweenNode& n) { static_cast<SequenceNode&>(n).SetTarget(key, std::move(alive)); });
}

}  // namespace platform
