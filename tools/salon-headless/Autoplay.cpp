/*
 * Gives each frame first to the tutorial, then to the shopper, then to at most one direct tap. The
 * handlers are called on the objects themselves, so these taps need no free pointer.
 */
#include "Autoplay.h"

#include "platform/Engine.h"
#include "platform/ui/PointerEventData.h"
#include "platform/RunStats.h"
#include "salon/ChoosehairBubble.h"
#include "world/CoinThrower.h"
#include "world/Drop.h"

void Autoplay::Play(platform::Engine& engine) {
    // Called even when no tutorial runs, because a pressed mouse button may still wait for its
    // release and a weak guide may want a tap.
    tutorial_.Play(engine, shopper_);
    if (TutorialPlayer::Running()) return;
    shopper_.Play(engine);
    if (engine.Time() - lastTap_ < SecondsBetweenTaps) return;
    if (TapBubble() || TapDrop()) {
        // Set only after a tap that found something, so idle frames do not start a new wait.
        lastTap_ = engine.Time();
        platform::RunStats::Count(engine, "autoplayTaps");
    }
}

bool Autoplay::TapBubble() {
    for (Vexel::ChoosehairBubble* bubble : Vexel::ChoosehairBubble::OpenBubbles()) {
        if (bubble->isConfirmed) continue;
        platform::PointerEventData tap;
        tap.pointerPress = bubble->gameObject();
        bubble->OnPointerClick(tap);
        return true;
    }
    return false;
}

bool Autoplay::TapDrop() {
    Vexel::CoinThrower* thrower = Vexel::CoinThrower::Instance();
    if (!thrower) return false;
    for (Vexel::Drop* drop : thrower->ThrownDrops()) {
        if (!drop->gameObject().activeInHierarchy() || !drop->IsLanded() || drop->isCollected) continue;
        drop->OnColliderRelease();
        return true;
    }
    return false;
}
