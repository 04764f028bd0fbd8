/*
 * Checks that a tap on an interface element is kept from the world object drawn beneath it. The
 * fixture puts a button over a tappable coin at the same pixel, and counts button clicks and coin
 * taps separately. Taps go through the input driver and the standard modules, so the whole path
 * from pointer to collider takes part.
 */
#include <gtest/gtest.h>

#include "platform/PlatformComponents.h"
#include "platform/StandardModules.h"
#include "platform/TapTarget.h"
#include "platform/input/InputDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Being a component lets the scene create it by name, and being a TapTarget lets it receive taps
// on the collider beside it.
class CoinTaps : public Component, public TapTarget {
public:
    int taps = 0;
    void OnColliderTap() override { ++taps; }
};

// The game's set-up: the standard modules, a coin in the salon under the main camera (world
// (0, 0) at pixel (540, 960)) and a HUD button drawn over it.
class WorldTapBlockingTest : public testsupport::EngineFixture {
protected:
    // Modules and component types have to be registered before the scene loads, because its text
    // refers to them by name. The closing frame starts the scene before the first tap.
    WorldTapBlockingTest() {
        AddStandardModules(engine());
        RegisterPlatformComponents(engine().registry());
        engine().registry().Register<CoinTaps>("CoinTaps");
        WriteData("Scenes/Main.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Coin", "components": [{"type": "BoxCollider2D", "size": [2, 2]}, {"type": "CoinTaps"}]},
            {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
                {"name": "Icon", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
        engine().LoadSceneNow("Main");
        click_ = engine().FindPath("Canvas/Icon")->GetComponent<Button>()->onClick.Subscribe([this] { ++clicks_; });
        driver_ = std::make_unique<InputDriver>(engine());
        driver_->Frames(1);
    }
    int CoinTapCount() { return engine().FindPath("Coin")->GetComponent<CoinTaps>()->taps; }

    std::unique_ptr<InputDriver> driver_;
    int clicks_ = 0;
    Subscription click_;
};

TEST_F(WorldTapBlockingTest, ATapOnAnInterfaceElementNeverReachesTheWorldBelow) {
    // The icon reaches 50 units from its centre, so 150 pixels to the side misses it but still
    // hits the coin. Each pointer kind thus adds one click and one coin tap, two of each in total.
    for (PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
        driver_->Tap({540, 960}, pointer);
        driver_->Tap({540 + 150, 960}, pointer);  // on the coin, beside the icon
    }
    EXPECT_EQ(clicks_, 2);
    EXPECT_EQ(CoinTapCount(), 2);
    EXPECT_TRUE(engine().Module<UiEventSystem>());
}

TEST_F(WorldTapBlockingTest, AButtonThatHidesItselfOnItsClickDoesNotLetTheTapThrough) {
    // This handler is added beside the counting one, so the click is still counted. It hides the
    // button while the tap is being handled, and the coin must not get that same tap.
    auto hide = engine().FindPath("Canvas/Icon")->GetComponent<Button>()->onClick.Subscribe(
        [this] { engine().FindPath("Canvas/Icon")->SetActive(false); });
    driver_->Tap({540, 960});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(CoinTapCount(), 0);
    // With the icon hidden, a new tap at the same pixel does reach the coin.
    driver_->Tap({540, 960});
    EXPECT_EQ(CoinTapCount(), 1);
}

}  // namespace
