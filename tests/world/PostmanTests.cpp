#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "core/config/Product.h"
#include "core/links/PostmanLink.h"
#include "support/SalonWorld.h"
#include "support/StaffKeys.h"
#include "world/EmployeeManager.h"
#include "world/EmployeeTuiXiaoYuanXiaoDi.h"

using namespace Vexel;

namespace {

constexpr int Postman = 800;

// Notes what the bubble over the seat and the trip's countdown label show.
class PostmanShows : public PostmanLink {
public:
    std::string bubble = "none";
    std::vector<std::string> countdown;
    bool countdownShown = false;
    void ShowLetter(platform::Transform&) override { bubble = "letter"; }
    void ShowCargo(platform::Transform&) override { bubble = "cargo"; }
    void HideBubble() override { bubble = "none"; }
    void ShowCountdown(const std::string& timeLeft) override {
        countdown.push_back(timeLeft);
        countdownShown = true;
    }
    void HideCountdown() override { countdownShown = false; }
};

// The postman hired and never resting, his trips 0.01 h (36 s) long. `keys` add to the save.
class PostmanTest : public ::testing::Test {
protected:
    void Start(nlohmann::json keys = nlohmann::json::object()) {
        keys["Employee"] = testsupport::HiredStaff({Postman});
        world_ = std::make_unique<testsupport::SalonWorld>(std::move(keys));
        world_->EditTable("Employee", [](nlohmann::json& rows) {
            for (auto& row : rows)
                if (row["Group"] == Postman) {
                    row["SkillVal1"] = 0.01;
                    row["SkillVal2"] = 0.01;
                }
        });
        world_->Start();
        postman_ = &world_->Get<EmployeeTuiXiaoYuanXiaoDi>("Staff/Postman");
    }
    double SecondsLeft() {
        return world_->beans().GetPostManWorkTime().SecondsSince(world_->engine().clock().Now());
    }
    bool Seated() {
        return postman_->IsVisible() && platform::Vec2::Distance(postman_->transform().position().xy(),
                                                                 postman_->restTran->transform().position().xy()) < 0.2f;
    }

    PostmanShows shows_;
    PostmanLink::Scoped installed_{shows_};
    std::unique_ptr<testsupport::SalonWorld> world_;
    EmployeeTuiXiaoYuanXiaoDi* postman_ = nullptr;
};

TEST_F(PostmanTest, ATripLeavesThroughTheExitCountsDownOnceASecondAndComesBackToTheSeat) {
    Start();
    ASSERT_TRUE(Seated());
    EXPECT_EQ(shows_.bubble, "letter");
    EmployeeManager::Instance()->TuiXiaoYuanStart();
    EXPECT_EQ(shows_.bubble, "none");
    EXPECT_NEAR(SecondsLeft(), 36, 0.01);
    // A second start during the trip changes nothing.
    world_->Run(1);
    EmployeeManager::Instance()->TuiXiaoYuanStart();
    EXPECT_NEAR(SecondsLeft(), 35, 0.05);

    ASSERT_TRUE(world_->RunUntil([&] { return !postman_->IsVisible(); }, 30));  // gone out at the exit
    world_->Run(10);
    EXPECT_TRUE(shows_.countdownShown);
    const size_t shownSoFar = shows_.countdown.size();
    EXPECT_GE(shownSoFar, 10u);
    EXPECT_LE(shownSoFar, 12u);  // once a second, by one countdown only
    EXPECT_EQ(shows_.countdown.front().substr(0, 7), "00:00:3");

    ASSERT_TRUE(world_->RunUntil([&] { return SecondsLeft() <= 0; }, 40));
    world_->Run(1);
    EXPECT_FALSE(shows_.countdownShown);
    ASSERT_TRUE(world_->RunUntil([&] { return Seated() && shows_.bubble != "none"; }, 30));
    EXPECT_EQ(shows_.bubble, "letter");
    EXPECT_EQ(postman_->JobsDone(), 1);
}

TEST_F(PostmanTest, ARestartDuringATripResumesTheCountdownFromTheSavedEnd) {
    // The game was closed 20 s into a trip of 36 s; it opens at 09:00:00.
    Start({{"PostManWorkTime", "01/01/2026 09:00:16"}, {"PostManPocket", "1001,1002"}});
    EXPECT_FALSE(postman_->IsVisible());
    world_->Run(1.5);
    ASSERT_FALSE(shows_.countdown.empty());
    EXPECT_EQ(shows_.countdown.front().substr(0, 6), "00:00:");
    // The salon opened a few seconds after 9:00, behind the loading screen.
    EXPECT_LE(std::stoi(shows_.countdown.front().substr(6)), 16);
    EXPECT_GE(std::stoi(shows_.countdown.front().substr(6)), 8);
    ASSERT_TRUE(world_->RunUntil([&] { return Seated() && shows_.bubble != "none"; }, 45));
    EXPECT_GT(world_->engine().clock().Now(), platform::DateTime::FromParts(2026, 1, 1, 9, 0, 16));
    // Goods in the pocket always come back as cargo, never as a letter to send again.
    EXPECT_EQ(shows_.bubble, "cargo");
}

TEST_F(PostmanTest, ASpeedUpShortensTheTripOnlyWithTheSpeedUpProduct) {
    Start();
    EmployeeManager::Instance()->TuiXiaoYuanStart();
    int used = 0;
    Product other;
    other.Group = 1003;
    other.MinusTime = 600;
    postman_->SpeedUp(other, [&] { ++used; });
    EXPECT_EQ(used, 0);
    EXPECT_NEAR(SecondsLeft(), 36, 0.05);
    Product speedUp;
    speedUp.Group = EmployeeTuiXiaoYuanXiaoDi::SpeedUpGroup;
    speedUp.MinusTime = 600;
    postman_->SpeedUp(speedUp, [&] { ++used; });
    EXPECT_EQ(used, 1);
    world_->Run(1.1);
    EXPECT_FALSE(shows_.countdownShown);
    // Once he is back, a speed-up takes nothing out of the bag.
    postman_->SpeedUp(speedUp, [&] { ++used; });
    EXPECT_EQ(used, 1);
}

}  // namespace
