/*
 * Checks what a haircut costs, how long it takes and what has to happen before it starts. Table
 * rows are edited before the world starts, so the expected numbers follow from known inputs. The
 * quote cases call the two calculations directly, while the flow tests run the salon and watch
 * chair states, open bubbles and CutHair notifications. The flow fixture stops new guests from
 * arriving, which leaves the scene's first guest and those a test adds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "salon/ChoosehairBubble.h"
#include "salon/HaircutServer.h"
#include "salon/Service.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"
#include "support/StaffKeys.h"

using namespace Vexel;

namespace {

// Employee groups: matched against the Group column in Configure and used to hire staff in the
// save.
constexpr int Apprentice = 600;
constexpr int Director = 1000;

// Builds a save with each given chair group at level 1. The advertisement of group 300 is present
// in every save; only its AddEarningsHair flag switches the haircut boost.
nlohmann::json Chairs(std::initializer_list<int> groups, bool haircutBoost = false, nlohmann::json staff = {}) {
    nlohmann::json adorn = nlohmann::json::object();
    for (int group : groups) adorn[std::to_string(group)] = {{"AdornGroup", group}, {"AdornLevel", 1}};
    nlohmann::json keys = {{"Adorn", adorn},
                           {"ADLevel", {{"300", {{"Level", 1}, {"Group", 300}, {"AddEarningsHair", haircutBoost}}}}}};
    // The default argument is a null value, and then the save gets no Employee entry at all.
    if (!staff.is_null()) keys["Employee"] = std::move(staff);
    return keys;
}

// Hairstyle 100 at level 1 takes 10 s and costs `output`; the director speeds haircuts up by 25 %;
// director and apprentice, when hired, never rest; the haircut boost doubles prices; guests of
// group 100 have the skill given.
void Configure(testsupport::SalonWorld& world, int skillType, const std::string& skill, int64_t output = 50) {
    // Every caller edits the tables before world.Start(), so the salon starts up with the changed
    // rows.
    world.EditTable("Hair", [&](nlohmann::json& rows) {
        for (auto& row : rows)
            if (row["Group"] == 100) {
                row["UseTime"] = 10;
                row["Output"] = output;
            }
    });
    world.EditTable("Customer", [&](nlohmann::json& rows) {
        for (auto& row : rows)
            if (row["Group"] == 100) {
                row["SkillTpye"] = skillType;
                row["SkillVal"] = skill;
            }
    });
    world.EditTable("Employee", [](nlohmann::json& rows) {
        for (auto& row : rows)
            if (row["Group"] == Director) row["SkillVal1"] = 25;
        testsupport::AlwaysAtWork(rows, {Director, Apprentice});
    });
    world.EditTable("Advertising", [](nlohmann::json& rows) {
        for (auto& row : rows)
            if (row["Group"] == 300) row["Rate"] = "2";
    });
}

// The fields up to output are the inputs; seconds and price are the expected results.
struct QuoteCase {
    const char* name;
    int skillType;
    const char* skill;
    bool director;
    bool boost;
    int64_t output;
    float seconds;
    int64_t price;
};

class HaircutQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(HaircutQuote, DurationAndPriceFollowTheHairstyleTheDirectorTheGuestsSkillAndTheBoost) {
    const QuoteCase& c = GetParam();
    testsupport::SalonWorld world(
        Chairs({200}, c.boost, c.director ? testsupport::HiredStaff({Director}) : nlohmann::json()));
    Configure(world, c.skillType, c.skill, c.output);
    world.Start();
    world.StopSpawning();
    // The guest is neither queued nor seated: a quote needs only the hairstyle row and the guest.
    Tourist& guest = world.NewGuest(100, {0, 0});
    const Hair& row = *DataManager::Instance().GetHair(100, 1);
    EXPECT_FLOAT_EQ(HaircutServer::HaircutDuration(row, guest), c.seconds);
    EXPECT_EQ(HaircutServer::HaircutPrice(row, guest), c.price);
}

// The largest price an int64_t can hold, used both as an input and as the saturated result.
constexpr int64_t Most = std::numeric_limits<int64_t>::max();

// Speed-ups divide the time one after the other: 10 / 1.25 = 8 for the director, then 8 / 2 = 4
// with a 100 % skill, not 10 / 2.25. A skill of -100 % would divide by zero; the expected 1000 s
// is 10 / 0.01. For prices, the multiplier and the boost multiply: 50 x 3 x 2 = 300. The first
// number of such a skill decides whether it hits: 99 always does, -1 never. Half the maximum times
// 3 and 2 no longer fits, so the result stays at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, HaircutQuote,
    ::testing::Values(QuoteCase{"Plain", 3, "0,1", false, false, 50, 10, 50},
                      QuoteCase{"Director", 3, "0,1", true, false, 50, 8, 50},
                      QuoteCase{"DirectorAndSpeedUpSkill", 1, "30,100", true, false, 50, 4, 50},
                      QuoteCase{"SpeedUpSkillAlone", 1, "2,25", false, false, 50, 8, 50},
                      QuoteCase{"MultiplierThatAlwaysHits", 0, "99,3", false, false, 50, 10, 150},
                      QuoteCase{"MultiplierAndBoost", 0, "99,3", false, true, 50, 10, 300},
                      QuoteCase{"MultiplierThatNeverHitsAndBoost", 0, "-1,3", false, true, 50, 10, 100},
                      QuoteCase{"UnreadableSkillIsIgnored", 0, "7", false, true, 50, 10, 100},
                      QuoteCase{"SpeedUpOfMinusAHundredStaysFinite", 1, "0,-100", false, false, 50, 1000, 50},
                      QuoteCase{"HugePricesSaturateInsteadOfTurningNegative", 0, "99,3", false, true, Most / 2, 10,
                                Most}),
    [](const auto& info) { return std::string(info.param.name); });

class HaircutFlowTest : public ::testing::Test {
protected:
    explicit HaircutFlowTest(std::initializer_list<int> chairs = {200}, nlohmann::json staff = {})
        : world_(Chairs(chairs, false, std::move(staff))) {
        Configure(world_, 1, "30,100");
        world_.Start();
        // Stopped only after the start, so the scene's first guest is still there for the tests to
        // use.
        world_.StopSpawning();
        // The handler writes to cutHair_ through this, so the subscription is kept in a member.
        // Declared after world_, it is destroyed before the world.
        counting_ = GameManager::Instance()->NotifyHandle.Subscribe(
            [this](Notify id, const NotifyBody*) { cutHair_ += id == Notify::CutHair; });
    }

    Service& Chair(int group) { return world_.Get<Service>("Barber/Chair" + std::to_string(group)); }
    // The barbers are looked up by the address of their chair. A chair without a barber makes at()
    // throw instead of adding an empty entry.
    AbstractCharacter& BarberOf(int group) { return *world_.Get<HaircutServer>("Barber").workTables.at(&Chair(group)); }
    bool BubbleOpen() { return !ChoosehairBubble::OpenBubbles().empty(); }

    testsupport::SalonWorld world_;
    platform::Subscription counting_;
    int cutHair_ = 0;
};

TEST(HaircutChair, IsTimedAndPricedForItsGuestWhenItTakesIt) {
    testsupport::SalonWorld world(Chairs({200}, true, testsupport::HiredStaff({Director})));
    Configure(world, 1, "30,100");
    world.Start();
    Service& chair = world.Get<Service>("Barber/Chair200");
    // The chair is in Wait as soon as it has taken a guest, before any bubble is confirmed, and
    // both values are already fixed then.
    ASSERT_TRUE(world.RunUntil([&] { return chair.GetServiceState() == ServiceState::Wait; }, 5));
    // 10 s / 1.25 for the director / 2 for the guest's skill = 4 s. The price is 50 x 2 = 100
    // through the boost; this skill type does not touch it.
    EXPECT_FLOAT_EQ(chair.currentWorkPeriod, 4);
    EXPECT_EQ(chair.currentOutcome, 100);
}

TEST_F(HaircutFlowTest, TheBubbleWaitsForWhicheverOfGuestAndBarberArrivesLast) {
    world_.Run(30);  // the first guest of the scene is seated and waits under its bubble
    ASSERT_TRUE(BubbleOpen());
    platform::PointerEventData tap;
    // The first haircut is played to its end only to get an empty chair with a barber assigned.
    ChoosehairBubble::OpenBubbles().front()->OnPointerClick(tap);
    ASSERT_TRUE(world_.RunUntil([&] { return Chair(200).GetServiceState() == ServiceState::Idle; }, 20));

    AbstractCharacter& barber = BarberOf(200);
    // Puts the barber far from the chair and makes that spot its destination too, so an earlier
    // goal does not lead it back. The new guest then reaches the chair first.
    barber.transform().SetPosition({-8, -9, 0});
    barber.SetDestination({-8, -9}, nullptr);
    Tourist& guest = world_.NewGuest(100, {0, 5});
    world_.context().SendGustToQueue(*world_.Get<HaircutServer>("Barber").queue, guest);
    ASSERT_TRUE(world_.RunUntil([&] { return guest.IsInPosition(Chair(200).GuestPoint()); }, 10));
    // A second with the guest in place gives a bubble that ignores the barber time to appear.
    world_.Run(1);
    EXPECT_FALSE(BubbleOpen());  // seated, but the barber is still on the way
    EXPECT_EQ(Chair(200).GetServiceState(), ServiceState::Wait);
    ASSERT_TRUE(world_.RunUntil([&] { return BubbleOpen(); }, 30));
    // The bubble may only show once the barber stands at its own point, within 0.2 units.
    EXPECT_LT(platform::Vec2::Distance(barber.transform().position().xy(), Chair(200).WorkerPoint()), 0.2f);
    EXPECT_EQ(ChoosehairBubble::OpenBubbles().size(), 1u);
}

class ApprenticeFlowTest : public HaircutFlowTest {
protected:
    ApprenticeFlowTest() : HaircutFlowTest({200}, testsupport::HiredStaff({Apprentice})) {}
};

TEST_F(ApprenticeFlowTest, WithTheApprenticeAtWorkANewBubbleConfirmsItselfHalfASecondLater) {
    ASSERT_TRUE(world_.RunUntil([&] { return BubbleOpen(); }, 30));
    // Taken when the bubble is first seen, as the start of the half second measured below.
    const double shown = world_.engine().Time();
    ASSERT_TRUE(world_.RunUntil([&] { return Chair(200).GetServiceState() == ServiceState::Work; }, 2));
    // The tolerance is 1.5 / 60 = 0.025 s, because the conditions are only checked between
    // simulation steps.
    EXPECT_NEAR(world_.engine().Time() - shown, 0.5, 1.5 / 60);
    EXPECT_EQ(cutHair_, 1);
}

class TwoChairFlowTest : public HaircutFlowTest {
protected:
    TwoChairFlowTest() : HaircutFlowTest({200, 400}) {}
};

TEST_F(TwoChairFlowTest, TheApprenticeStartingConfirmsEveryOpenBubbleButNoneTwice) {
    // Joins the scene's first guest, so that each of the two chairs gets one.
    Tourist& second = world_.NewGuest(100, {0, -2});
    world_.context().SendGustToQueue(*world_.Get<HaircutServer>("Barber").queue, second);
    ASSERT_TRUE(world_.RunUntil([&] { return ChoosehairBubble::OpenBubbles().size() == 2; }, 30));
    platform::PointerEventData tap;
    // This bubble is confirmed by hand just before the automatic confirmation begins, so it must
    // not be confirmed a second time.
    ChoosehairBubble::OpenBubbles().front()->OnPointerClick(tap);
    // No apprentice is hired in this save; the call stands in for one starting work.
    ChoosehairBubble::OnAutoConfirmStart();
    world_.Run(0.6);
    // 0.6 s covers the half-second delay. Two haircuts give exactly two notifications: one from
    // the tap and one from the automatic confirmation.
    EXPECT_EQ(cutHair_, 2);
    EXPECT_EQ(Chair(200).GetServiceState(), ServiceState::Work);
    EXPECT_EQ(Chair(400).GetServiceState(), ServiceState::Work);
}

}  // namespace
