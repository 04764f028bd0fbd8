/*
 * Looks the tween up by id in the engine on every call and keeps no root pointer, so a handle can
 * outlive its tween. A default handle has no engine and resolves to null like a finished one.
 */
#include "platform/tween/TweenRef.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenRoot.h"

namespace platform {

TweenRoot* TweenRef::Root() const { return engine_ ? engine_->Find(id_) : nullptr; }

TweenNode* TweenRef::Node() const {
    TweenRoot* root = Root();
    return root ? root->Node() : nullptr;
}

bool TweenRef::IsActive() const { return Root() != nullptr; }

bool TweenRef::IsPlaying() const {
    TweenRoot* root = Root();
    return root && root->IsPlaying();
}

// With auto-kill on, a completed tween is no longer found, so this reads false for it.
bool TweenRef::IsComplete() const {
    TweenRoot* root = Root();
    return root && root->IsComplete();
}

double TweenRef::Elapsed() const {
    TweenRoot* root = Root();
    return root ? root->Elapsed() : 0;
}

void TweenRef::Pause() const {
    if (TweenRoot* root = Root()) root->SetPaused(true);
}

void TweenRef::Play() const {
    if (TweenRoot* root = Root()) root->SetPaused(false);
}

void TweenRef::Complete() const {
    if (TweenRoot* root = Root()) root->Complete();
}

void TweenRef::Kill(bool complete) const {
    if (TweenRoot* root = Root()) root->Kill(complete);
}

}  // namespace platform
