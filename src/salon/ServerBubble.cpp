/*
 * Drives the bubble's skeleton animation: hidden at start, Show plays the entry and then a loop,
 * and EndShow plays the exit and hides the object.
 */
#include "salon/ServerBubble.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"

namespace Vexel {

void ServerBubble::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("skeletonAnimation", skeletonAnimation);
}

void ServerBubble::OnStart() {
    if (skeletonAnimation) skeletonAnimation->gameObject().SetActive(false);
}

void ServerBubble::Show() {
    if (!skeletonAnimation) return;
    skeletonAnimation->gameObject().SetActive(true);
    skeletonAnimation->state().SetAnimation(0, "chuxian", false);
    // Queued behind the entry animation, so the loop begins when that ends.
    skeletonAnimation->state().AddAnimation(0, "daiji", true);
}

void ServerBubble::EndShow() {
    if (!skeletonAnimation) return;
    platform::Handle<platform::GameObject> bubble = skeletonAnimation->gameObject();
    // Hiding waits for the exit animation to complete; the object may be gone by then, hence the
    // handle.
    skeletonAnimation->state().SetAnimation(0, "xiaoshi", false)->onComplete = [bubble](platform::TrackEntry&) {
        if (bubble) bubble->SetActive(false);
    };
}

}  // namespace Vexel
