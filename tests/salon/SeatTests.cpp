/*
 * Follows seats from locked to built and through a service until the guest has paid. Part of the
 * tests use the salon's own chairs, where buying or upgrading goes through the player's saved
 * levels and changes picture, placeholder, barber and effects. The rest use a plain station put
 * together by hand, which works without a bubble. Payment shows up as a coin in the thrower's
 * list. Timed steps are mostly checked shortly before and shortly after the expected moment.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "salon/ChoosehairBubble.h"
#include "salon/HaircutServer.h"
#include "salon/Service.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/DummyService.h"

using namespace Vexel;

namespace {

// Builds a save from pairs of group and level. The group is both the key, as text, and a field of
// the entry.
nlohmann::json Save(std::initializer_list<std::pair<int, int>> levels) {
    nlohmann::json adorn = nlohmann::json::object();
    for (auto [group, level] : levels) adorn[std::to_string(group)] = {{"AdornGroup", group}, {"AdornLevel", level}};
    return {{"Adorn", adorn}};
}

// A seat without a sprite gives a readable text, so a failed comparison reports it instead of
// dereferencing null.
std::string PictureOf(const Service& seat) {
    const auto& sprite = seat.GetSpriteRenderers().front()->sprite;
    return sprite ? sprite->path : "(none)";
}

class SeatTest : public ::testing::Test {
protected:
    // Group 200 is the one built chair. Group 300 is saved as well so that the seat of the plain
    // station further down, which uses this group, is not locked.
    SeatTest() : world_(Save({{200, 1}, {300, 1}})) { world_.Start(); }

    Service& Chair(int group) { return world_.Get<Service>("Barber/Chair" + std::to_string(group)); }
    HaircutServer& Barber() { return world_.Get<HaircutServer>("Barber"); }
    platform::GameObject& UnlockEffect() { return *world_.engine().FindPath("Effects/Unlock/Anim"); }
    platform::GameObject& UpgradeEffect() { return *world_.engine().FindPath("Effects/Upgrade/Anim"); }

    testsupport::SalonWorld world_;
};

TEST_F(SeatTest, SeatsFollowTheirSavedLevelsAndAnUnbuiltSeatShowsItsPlaceholder) {
    Service& built = Chair(200);
    // Not compared with Idle, because the scene's first guest may already have claimed the chair.
    EXPECT_NE(built.GetServiceState(), ServiceState::Locked);
    EXPECT_TRUE(built.GetSpriteRenderers().front()->enabled());
    EXPECT_EQ(PictureOf(built), "Textures/Scene/BarberChair/1");
    EXPECT_FALSE(built.dummy);

    Service& locked = Chair(400);
    EXPECT_EQ(locked.GetServiceState(), ServiceState::Locked);
    // Only the seat's renderer is switched off. The placeholder hangs below the seat's object, so
    // that object has to stay active.
    EXPECT_FALSE(locked.GetSpriteRenderers().front()->enabled());
    ASSERT_TRUE(locked.dummy);
    EXPECT_EQ(locked.dummy->groupId, "400");
    EXPECT_EQ(locked.dummy->gameObject().parent(), &locked.gameObject());
    EXPECT_EQ(world_.Get<Service>("Spa/Seat700").GetServiceState(), ServiceState::Locked);
    EXPECT_EQ(Barber().hairstylists.size(), 1u);  // one barber for the one built chair
}

TEST_F(SeatTest, BuyingASeatRemovesItsPlaceholderGivesItABarberAndPlaysTheBuildEffectHalfASecondLater) {
    Service& chair = Chair(400);
    // The purchase reaches the seat within this call: state, picture, placeholder and barber are
    // checked before any time is run.
    world_.beans().SetAdornLv(400, 1);
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Idle);
    EXPECT_FALSE(chair.dummy);
    EXPECT_TRUE(chair.GetSpriteRenderers().front()->enabled());
    EXPECT_EQ(PictureOf(chair), "Textures/Scene/BarberChair/1");
    EXPECT_EQ(Barber().hairstylists.size(), 2u);
    EXPECT_TRUE(Barber().workTables.contains(&chair));

    // 0.45 s is just before the effect and 0.55 s just after it, which brackets the half second.
    world_.Run(0.45);
    EXPECT_FALSE(UnlockEffect().activeSelf());
    world_.Run(0.1);
    EXPECT_TRUE(UnlockEffect().activeSelf());
    EXPECT_FALSE(UpgradeEffect().activeSelf());
    // The animated child is switched on and off, while its parent is what gets moved to the seat.
    EXPECT_EQ(UnlockEffect().parent()->transform().position().xy(), chair.transform().position().xy());
    world_.Run(1.0);
    EXPECT_FALSE(UnlockEffect().activeSelf());  // hidden again after one loop
}

TEST_F(SeatTest, AnUpgradeDuringAServiceKeepsItGoingWithTheNewPictureAndTheUpgradeEffect) {
    Service& chair = Chair(200);
    // The chair has to be in the middle of a service, so the first guest's bubble is awaited and
    // tapped.
    ASSERT_TRUE(world_.RunUntil([&] { return !ChoosehairBubble::OpenBubbles().empty(); }, 30));
    platform::PointerEventData tap;
    ChoosehairBubble::OpenBubbles().front()->OnPointerClick(tap);
    ASSERT_EQ(chair.GetServiceState(), ServiceState::Work);
    world_.beans().SetAdornLv(200, 2);
    // A new level must not put the seat back to Idle, or the running service would be lost.
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Work);
    EXPECT_EQ(PictureOf(chair), "Textures/Scene/BarberChair/2");
    // Only the purchase of a seat brings a barber; an upgrade keeps the one it has.
    EXPECT_EQ(Barber().hairstylists.size(), 1u);
    world_.Run(0.55);
    // At 0.55 s the upgrade effect runs, and the one for a new building stays hidden.
    EXPECT_TRUE(UpgradeEffect().activeSelf());
    EXPECT_FALSE(UnlockEffect().activeSelf());
}

TEST_F(SeatTest, AHaircutWaitsForTheTapThenWorksHoldsTwoSecondsAndDropsThePriceAtTheGuest) {
    Service& chair = Chair(200);
    // Without further guests there is one haircut, so one notification and one coin can be
    // expected.
    world_.StopSpawning();
    int cutHair = 0;
    // The returned subscription is kept until the end of the test. The handler counts into
    // cutHair, which is declared earlier and so outlives it.
    auto counting = GameManager::Instance()->NotifyHandle.Subscribe(
        [&](Notify id, const NotifyBody*) { cutHair += id == Notify::CutHair; });
    // The seat is in Wait from the moment it takes the guest, which is before the bubble appears.
    ASSERT_TRUE(world_.RunUntil([&] { return chair.GetServiceState() == ServiceState::Wait; }, 5));
    Tourist* guest = chair.currentGuest.Get();
    ASSERT_NE(guest, nullptr);
    ASSERT_TRUE(world_.RunUntil([&] { return !ChoosehairBubble::OpenBubbles().empty(); }, 30));
    ChoosehairBubble* bubble = ChoosehairBubble::OpenBubbles().front();
    EXPECT_EQ(bubble->followTourist.Get(), guest);
    world_.Run(10);
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Wait);  // nothing happens without the player
    EXPECT_TRUE(CoinThrower::Instance()->coins.empty());

    platform::PointerEventData tap;
    bubble->OnPointerClick(tap);
    // The second tap hits a bubble that is already confirmed and must not start or count another
    // haircut.
    bubble->OnPointerClick(tap);
    EXPECT_EQ(cutHair, 1);
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Work);
    EXPECT_TRUE(ChoosehairBubble::OpenBubbles().empty());
    // Both values are copied while the service runs, since the seat sets them anew for each guest
    // it takes.
    const float period = chair.currentWorkPeriod;
    const int64_t price = chair.currentOutcome;

    // Just past the working time the hair is already changed, but the seat stays in Work for two
    // more seconds. At period + 2.05 s it is free and the coin has been dropped.
    world_.Run(period + 0.05);
    EXPECT_TRUE(guest->IsHairChanged);
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Work);  // the closing wait
    world_.Run(2.0);
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Idle);
    ASSERT_EQ(CoinThrower::Instance()->coins.size(), 1u);
    DropCoin& coin = *CoinThrower::Instance()->coins.front();
    EXPECT_EQ(coin.Price, price);
    EXPECT_EQ(coin.group, "200");
    EXPECT_TRUE(guest->character->navAgent->onReachedCallback);  // sent on its way out
}

TEST_F(SeatTest, AGuestGoneBeforeItsServiceBeganFreesTheSeat) {
    Service& chair = Chair(200);
    ASSERT_TRUE(world_.RunUntil([&] { return chair.GetServiceState() == ServiceState::Wait; }, 5));
    // The guest vanishes without leaving the seat properly. The seat has to notice this itself, or
    // it would stay in Wait and take nobody else.
    world_.engine().Destroy(chair.currentGuest->gameObject());
    world_.Run(0.1);
    EXPECT_EQ(chair.GetServiceState(), ServiceState::Idle);
}

// A plain station built here: one seat of the signboard's group, 5 s of work for 100 silver.
class PlainStationTest : public SeatTest {
protected:
    // The seat and the line are set up before the server refers to them, and the closing step
    // gives the new station its first update before a test uses it.
    PlainStationTest() {
        world_.StopSpawning();
        platform::Engine& engine = world_.engine();
        auto& station = engine.CreateObject("Plain");
        station.transform().localPosition = {-2, -3, 0};
        auto& seatObject = engine.CreateObject("Seat", &station);
        seat_ = &seatObject.AddComponent<Service>();
        seat_->serviceId = "300";
        seat_->serviceType = ServiceType::Dessert;
        auto& lineObject = engine.CreateObject("Line", &station);
        line_ = &lineObject.AddComponent<GuestQueue>();
        line_->Capacity = 4;
        line_->QueueDirection = {0, -1};
        line_->Space = 1;
        server_ = &station.AddComponent<Server>();
        server_->queue = *line_;
        server_->services = {*seat_};
        server_->serviceType = ServiceType::Dessert;
        world_.Step();
    }

    Service* seat_;
    GuestQueue* line_;
    Server* server_;
};

TEST_F(PlainStationTest, ServesFiveSecondsForAHundredSilverOnceItsFlagIsCleared) {
    Tourist& guest = world_.NewGuest(100, {-2, -6});
    line_->Enqueue(guest);
    // Two seconds would be ample for the station to call the guest, as a single step is enough
    // once the flag is cleared.
    world_.Run(2);
    EXPECT_TRUE(line_->Contains(guest));  // the flag is set: nobody is served
    EXPECT_EQ(seat_->GetServiceState(), ServiceState::Idle);

    server_->IsNoContentServer = false;
    world_.Step();
    EXPECT_EQ(seat_->GetServiceState(), ServiceState::Wait);
    // The guest first walks from the line to the seat. Work then starts by itself, with no bubble
    // to tap.
    ASSERT_TRUE(world_.RunUntil([&] { return seat_->GetServiceState() == ServiceState::Work; }, 10));
    // 4.9 s is still inside the five seconds of work and 5.1 s is past them. The seat is free at
    // once, without the closing wait of a haircut.
    world_.Run(4.9);
    EXPECT_EQ(seat_->GetServiceState(), ServiceState::Work);
    world_.Run(0.2);
    EXPECT_EQ(seat_->GetServiceState(), ServiceState::Idle);
    ASSERT_EQ(CoinThrower::Instance()->coins.size(), 1u);
    EXPECT_EQ(CoinThrower::Instance()->coins.front()->Price, 100);
    EXPECT_EQ(CoinThrower::Instance()->coins.front()->group, "300");
}

TEST_F(PlainStationTest, TwoIdleSeatsShareTheGuestsEvenly) {
    auto& second = world_.engine().CreateObject("Seat2", seat_->gameObject().parent());
    Service& other = second.AddComponent<Service>();
    other.serviceId = "300";
    server_->services.emplace_back(other);
    // This seat joins after the station's first step, so its level is set by hand to make it
    // available.
    server_->SetLevel(other, 1);
    int first = 0;
    for (int i = 0; i < 400; ++i) {
        // Asking for a seat only picks one and does not claim it, so the draw can be repeated.
        first += server_->GetAvaliableService() == seat_;
    }
    // For 400 even draws the standard deviation is 10, so the tolerance of 40 is four of them.
    EXPECT_NEAR(first, 200, 40);
    seat_->SetServiceState(ServiceState::Work);
    // If the working seat could still be drawn, twenty draws in a row would hardly all miss it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(server_->GetAvaliableService(), &other);
}

}  // namespace
