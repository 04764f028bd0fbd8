/*
 * Plays one haircut with mouse taps at screen positions instead of calling the click handlers, so
 * input, interface and colliders all have to pass the tap on. The first tap confirms the bubble
 * and the second collects the coin that the haircut leaves behind.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/input/InputDriver.h"
#include "salon/ChoosehairBubble.h"
#include "salon/Service.h"
#include "support/SalonWorld.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"

using namespace Vexel;

namespace {

// The player's own taps, with the mouse, through the input, the interface and the salon's colliders.
TEST(PlayerTaps, AMouseClickOnTheBubbleStartsTheHaircutAndOneOnItsCoinCollectsIt) {
    testsupport::SalonWorld world(nlohmann::json{{"Adorn", {{"200", {{"AdornGroup", 200}, {"AdornLevel", 1}}}}}});
    world.Start();
    world.StopSpawning();
    platform::InputDriver mouse(world.engine());
    const platform::Camera& camera = *platform::Camera::Main(world.engine());
    // Works out the screen point at the time of the call. It has to be asked for right before a
    // tap, since a bubble moves with its guest.
    auto screenOf = [&](const platform::GameObject& object) {
        return camera.WorldToScreenPoint(object.transform().position()).xy();
    };
    Service& chair = world.Get<Service>("Barber/Chair200");

    ASSERT_TRUE(world.RunUntil([] { return !ChoosehairBubble::OpenBubbles().empty(); }, 30));
    world.Step();  // the bubble has followed its guest once
    mouse.Tap(screenOf(ChoosehairBubble::OpenBubbles().front()->gameObject()));
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Work);
    EXPECT_TRUE(ChoosehairBubble::OpenBubbles().empty());

    // Waits until the coin has landed before it is tapped. The empty check must come first,
    // because front() needs an element.
    ASSERT_TRUE(world.RunUntil(
        [] {
            const auto& coins = CoinThrower::Instance()->coins;
            return !coins.empty() && coins.front()->IsLanded();
        },
        20));
    const int64_t before = world.beans().GetPlayerSilver();
    DropCoin& coin = *CoinThrower::Instance()->coins.front();
    // Copied before the tap, because collecting takes the coin out of the list and the reference
    // should not be relied on afterwards.
    const int64_t price = coin.Price;
    mouse.Tap(screenOf(coin.gameObject()));
    EXPECT_EQ(world.beans().GetPlayerSilver(), before + price);
    EXPECT_TRUE(CoinThrower::Instance()->coins.empty());
}

}  // namespace
