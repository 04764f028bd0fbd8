#pragma once
#include <functional>

#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenRef.h"
#include "platform/tween/TweenRoot.h"

namespace platform {

// The chainable settings tweens and sequences share. Set them before the tween is appended to
// a sequence: the sequence owns it from then on.
template <class Self>
class TweenOptions : public TweenRef {
public:
    Self& SetDelay(double seconds) { return With([&](TweenNode& n) { n.SetDelay(seconds); }); }
    // count < 0 loops forever (inside a sequence: once).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return With([&](TweenNode& n) { n.SetLoops(count, type); });
    }
    Self& OnComplete(std::function<void()> callback) {
        return With([&](TweenNode& n) { n.OnComplete(std::move(callback)); });
    }
    Self& OnUpdate(std::function<void()> callback) {
        return With([&](TweenNode& n) { n.OnUpdate(std::move(callback)); });
    }
    Self& OnStepComplete(std::function<void()> callback) {
        return With([&](TweenNode& n) { n.OnStepComplete(std::move(callback)); });
    }
    // Also stop silently once `alive` says no (the component that started it was destroyed).
    Self& SetLink(std::function<bool()> alive) {
        return With([&](TweenNode& n) { n.AddLiveness(std::move(alive)); });
    }
    // Off: a completed tween stays, its handle readable, until it is killed.
    Self& SetAutoKill(bool autoKill) {
        if (TweenRoot* root = Root()) root->SetAutoKill(autoKill);
        return static_cast<Self&>(*this);
    }

protected:
    using TweenRef::TweenRef;

    template <class F>
    Self& With(F&& change) {
        if (TweenNode* node = Node()) change(*node);
        return static_cast<Self&>(*this);
    }
};

}  // namespace platform
