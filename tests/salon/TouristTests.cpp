/*
 * Checks one guest's skill arithmetic, position tolerance, seen flag and exit from the spa inside
 * a simulated salon. The skill text is put into the Customer table first, then the world starts,
 * spawning stops and a guest of group 100 is placed at the origin. The skill tests call that guest
 * directly, while the spa test advances the world in short runs and looks at the guest between
 * them.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"

using namespace Vexel;

namespace {

// Guests of group 100 with the skill value given, in a salon where nobody else arrives.
class TouristTest : public ::testing::Test {
protected:
    void StartWithSkill(const std::string& skill) {
        world_.EditTable("Customer", [&](nlohmann::json& rows) {
            for (auto& row : rows)
                if (row["Group"] == 100) row["SkillVal"] = skill;
        });
        world_.Start();
        world_.StopSpawning();
        guest_ = &world_.NewGuest(100, {0, 0});
    }

    testsupport::SalonWorld world_;
    Tourist* guest_ = nullptr;
};

struct MultiplierCase {
    const char* name;
    const char* skill;
    double hits;  // share of payments multiplied
};

class Multiplier : public TouristTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(Multiplier, TheFirstNumberIsTheChanceMinusOneAndTheSecondTheFactor) {
    StartWithSkill(GetParam().skill);
    int multiplied = 0;
    constexpr int Draws = 10000;
    for (int i = 0; i < Draws; ++i) {
        const int64_t paid = guest_->Skill0_Multiple(100);
        // A payment of 100 comes back unchanged or times the factor 3, and any other amount ends
        // the test at once.
        ASSERT_TRUE(paid == 100 || paid == 300) << paid;
        multiplied += paid == 300;
    }
    // The tolerance still tells neighbouring chances apart: for 0.01 it accepts about 40 to 160
    // hits in 10000, while a chance of 0.02 would give about 200.
    EXPECT_NEAR(double(multiplied) / Draws, GetParam().hits, 0.006);
}

INSTANTIATE_TEST_SUITE_P(Chances, Multiplier,
                         ::testing::Values(MultiplierCase{"OneInAHundred", "0,3", 0.01},
                                           MultiplierCase{"Half", "49,3", 0.5}, MultiplierCase{"Always", "99,3", 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouristTest, TheSpeedUpShortensTheHaircutByItsPercentAndKeepsTheRepeatNumber) {
    StartWithSkill("2,25");
    // The 25 acts as a divisor, not as a quarter taken off: 10 / 1.25 = 8, where 10 * 0.75 would
    // be 7.5.
    EXPECT_EQ(guest_->Skill1_RepeatAndSpeedUp(10), (std::pair<int32_t, float>{2, 8}));
}

TEST_F(TouristTest, ASkillValueWithOneNumberIsLoggedAndGivesNothing) {
    StartWithSkill("5");
    platform::LogCapture log;
    EXPECT_EQ(guest_->Skill2_ExtraPrestige(), 0);
    EXPECT_TRUE(log.Contains("顾客100额外给予声望技能错误，忽略技能效果,exception:"));
    EXPECT_EQ(guest_->Skill3_ExtraRareCurrency(), 0);
    // With no usable pair of numbers the repeat is 0 and the time passed in comes back as it was.
    EXPECT_EQ(guest_->Skill1_RepeatAndSpeedUp(6), (std::pair<int32_t, float>{0, 6}));
}

TEST_F(TouristTest, AGuestIsInPositionOnlyCloserThanATenthAndAHalf) {
    StartWithSkill("0,20");
    const platform::Vec2 at = guest_->transform().position().xy();
    EXPECT_TRUE(guest_->IsInPosition(at + platform::Vec2{0.19f, 0}));
    EXPECT_FALSE(guest_->IsInPosition(at + platform::Vec2{0.2f, 0}));
}

TEST_F(TouristTest, SettingExposedEvenToFalseMarksTheGroupAsSeen) {
    StartWithSkill("0,20");
    // The flag is cleared first, so the true read below can come only from the call in between,
    // although that call passes false.
    world_.beans().SetCustomerBeanProp(100, [](CustomerBean& bean) { bean.attended = false; });
    guest_->SetIsExposed(false);
    EXPECT_TRUE(world_.beans().GetCustomerProp(100, [](const CustomerBean& bean) { return bean.attended; }));
}

TEST_F(TouristTest, LeavingTheSpaTheGuestIsInvisibleAtTheDoorAndWalksOnlyOnceFadedIn) {
    StartWithSkill("0,20");
    world_.Run(0.1);
    guest_->PlaySPA({-7, 2});
    world_.Run(1.5);
    EXPECT_NEAR(guest_->transform().position().x, -7, 1e-4);
    guest_->FinishSPA({-4, 0});
    // The walk is ordered while the guest is still transparent. The order must survive the fade:
    // no movement after 0.6 seconds, full alpha by 0.9, and well under way by 1.4.
    guest_->character->SetDestination({-4, -5}, nullptr);
    EXPECT_EQ(guest_->character->avatar->skAnim->skeleton().Alpha(), 0);
    world_.Run(0.6);
    EXPECT_NEAR(guest_->transform().position().y, 0, 1e-4);  // still paused while it fades in
    world_.Run(0.3);
    EXPECT_EQ(guest_->character->avatar->skAnim->skeleton().Alpha(), 1);
    world_.Run(0.5);
    EXPECT_LT(guest_->transform().position().y, -0.5f);
}

}  // namespace
