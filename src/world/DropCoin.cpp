/*
 * Connects a silver coin to the thrower, which does the collecting, and to the tutorial, which is
 * told about landings and taps. PlayPickAnim ends the coin's life.
 */
#include "world/DropCoin.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "world/CoinThrower.h"
#include "world/CoinTutorial.h"

namespace Vexel {

void DropCoin::Init(int64_t price, const std::string& coinGroup, platform::Vec3 spawnPosition,
                    platform::Vec2 direction) {
    Place(price, spawnPosition, direction);
    group = coinGroup;
}

void DropCoin::OnTap() {
    if (CoinThrower* thrower = CoinThrower::Instance()) thrower->RecycleCoin(*this, false);
    // Told after the collection, and also when no thrower exists.
    CoinTutorial::OnCoinTapped();
}

void DropCoin::OnLanded() { CoinTutorial::OnCoinLanded(*this); }

void DropCoin::TutorialClick() {
    if (isCollected) return;
    // Unlike OnTap, this does not report a tap to CoinTutorial.
    if (CoinThrower* thrower = CoinThrower::Instance()) thrower->RecycleCoin(*this, false);
}

void DropCoin::PlayPickAnim() {
    auto* skeleton = gameObject().GetComponent<platform::SkeletonAnimation>();
    // With no skeleton there is no animation end to wait for, so the coin goes at once.
    if (!skeleton) {
        engine().Destroy(gameObject());
        return;
    }
    // The callback holds a handle, as the coin may be destroyed before the animation completes.
    platform::Handle<platform::GameObject> coin = gameObject();
    skeleton->state().SetAnimation(0, "jinbi_xiaoshi", false)->onComplete = [coin](platform::TrackEntry&) {
        if (coin) coin->engine().Destroy(*coin);
    };
}

}  // namespace Vexel
