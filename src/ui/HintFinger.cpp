/*
 * Keeps one finger object on a world target: Show stores and places, Follow copies the target's
 * position again on each call.
 */
#include "ui/HintFinger.h"

#include "platform/GameObject.h"

namespace Vexel {

void HintFinger::Bind(platform::GameObject* finger) {
    finger_ = finger;
    if (finger) finger->SetActive(false);
}

void HintFinger::Show(platform::Transform& target) {
    target_ = target.gameObject();
    if (!finger_) return;
    finger_->transform().SetPosition(target.position());
    finger_->SetActive(true);
}

void HintFinger::Hide() {
    target_.Reset();
    if (finger_) finger_->SetActive(false);
}

void HintFinger::Conceal() {
    if (finger_) finger_->SetActive(false);
}

void HintFinger::Follow() {
    // Conceal leaves the target set, so only the active flag tells that a concealed finger must
    // stay put.
    if (target_ && finger_ && finger_->activeSelf()) finger_->transform().SetPosition(target_->transform().position());
}

}  // namespace Vexel
