#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "salon/GameContext.h"
#include "salon/HaircutServer.h"
#include "support/SalonWorld.h"
#include "ui/BulletBubbleItem.h"
#include "ui/BulletBubblePanel.h"
#include "ui/CanvasM.h"
#include "ui/GuideManager.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"

using namespace Vexel;

namespace {

// Comment sets of the test: a one-character line, a two-character one; group 903 has none.
// Groups 904 and 905 have rows that name no set (-1), so their own numbers are looked up:
// set 904 exists (through the row of group 9040), set 905 does not.
void AddCommentSets(testsupport::SalonWorld& world) {
    world.EditTable("BulletBubble", [](nlohmann::json& rows) {
        const auto add = [&](int group, int set, const std::string& line) {
            rows.push_back({{"ID", group}, {"Odds", set}, {"TargetGroup", group}, {"Description", "test"},
                            {"Dailog1", line}, {"Dailog2", line}, {"Dailog3", line}});
        };
        add(901, 901, "x");
        add(902, 902, "ok");
        add(904, -1, "unreachable");
        add(9040, 904, "ok");
        add(905, -1, "unreachable");
    });
}

class CanvasRoutines : public ::testing::Test {
protected:
    explicit CanvasRoutines(nlohmann::json keys = nlohmann::json::object()) : world_(std::move(keys)) {
        AddCommentSets(world_);
    }
    void Start() {
        world_.Start();
        world_.StopSpawning();
    }

    BeanManager& beans() { return *BeanManager::Instance(); }
    std::vector<platform::GameObject*> Bubbles() {
        std::vector<platform::GameObject*> bubbles;
        for (auto& child : BulletBubblePanel::Instance()->gameObject().children())
            if (child->IsAlive() && child->GetComponent<BulletBubbleItem>()) bubbles.push_back(child.get());
        return bubbles;
    }
    // The salon's opening comments leave the layer to the test's own.
    void ClearBubbles() {
        for (auto* bubble : Bubbles()) world_.engine().Destroy(*bubble);
        world_.Step();
    }
    platform::GameObject* Finger() { return world_.engine().FindPath("Canvas/Finger"); }

    testsupport::SalonWorld world_;
};

TEST_F(CanvasRoutines, ACommentShowsOnlyForAGroupWithALineOfTwoCharactersOrMore) {
    Start();
    EXPECT_FALSE(Bubbles().empty());  // the salon opens with the comments of group 1
    ClearBubbles();
    const struct {
        int32_t group;
        bool shows;
    } cases[] = {
        {-1, false}, {901, false}, {902, true}, {903, false}, {904, true}, {905, false},
        // The packaged sets run 8, 10: the number between has no set and no row.
        {8, true}, {9, false}, {10, true},
        // A customer group the table gives no row of its own, and whose number is no set.
        {100, false},
    };
    BulletBubblePanel& panel = *BulletBubblePanel::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_NO_THROW(panel.SpawnBubbleAdron(c.group));
        const size_t shown = Bubbles().size();
        if (c.shows) {
            EXPECT_TRUE(shown == 1 || shown == 2) << shown;
        } else {
            EXPECT_EQ(shown, 0u);
        }
        ClearBubbles();
    }
}

TEST_F(CanvasRoutines, CommentsStartAtTheRightAndScrollOffTheLeftWithinFiftySeconds) {
    Start();
    ClearBubbles();
    BulletBubblePanel& panel = *BulletBubblePanel::Instance();
    for (int i = 0; i < 20; ++i) panel.SpawnBubble("ok");
    std::vector<float> starts;
    for (auto* bubble : Bubbles()) {
        const platform::Vec3 at = bubble->transform().localPosition;
        EXPECT_GE(at.x, 400);
        EXPECT_LE(at.x, 800);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.y, 350);
        starts.push_back(at.x);
    }
    EXPECT_NE(starts.front(), starts.back());  // random places, not one
    world_.Run(9.9);
    EXPECT_EQ(Bubbles().size(), 20u);  // none is faster than 10 s
    world_.Run(40.2);
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(CanvasRoutines, AFinishedAppointmentWithoutARowIsDroppedAndTheNextOneStillOpens) {
    Start();
    const platform::DateTime past = world_.engine().clock().Now().AddSeconds(-60);
    AppointmentTaskBean& orphan = beans().GetAppointmentTaskBean(1);
    AppointmentTaskBean& real = beans().GetAppointmentTaskBean(2);
    for (AppointmentTaskBean* bean : {&orphan, &real}) {
        bean->TaskGeted = true;
        bean->BeginTime = past;
    }
    orphan.ID = 99999;  // a row the tables no longer hold
    platform::LogCapture log;
    world_.Run(3.5);
    UIManagers& windows = *UIManagers::Instance();
    ASSERT_EQ(windows.OpenWindowNames(), std::vector<std::string>{"ReservationGetPanel"});
    const auto* context =
        std::any_cast<HaircutServer::AppointmentTaskContext>(&windows.GetWindow("ReservationGetPanel")->Argument());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->task->ID, 2);
    EXPECT_FALSE(orphan.TaskGeted);
    EXPECT_TRUE(log.Contains("99999"));
}

// The first chair's seat answers to another decoration, so the salon has no locked chair to
// point at while the record says the first chair is still to buy.
class HintWithoutLockedChair : public CanvasRoutines {
protected:
    HintWithoutLockedChair() {
        world_.EditFile("Scenes/Main.json", [](nlohmann::json& scene) {
            for (auto& object : scene["objects"]) {
                if (object.value("name", "") != "Barber") continue;
                for (auto& chair : object["children"])
                    if (chair.value("name", "") == "Chair200")
                        for (auto& component : chair["components"])
                            if (component.value("type", "") == "Service") component["serviceId"] = "400";
            }
        });
        Start();
    }
};

TEST_F(HintWithoutLockedChair, TheHintWaitsForALockedChairInsteadOfFailing) {
    BeanManager& b = beans();
    for (int chair : {400, 600, 1100, 1600}) b.SetAdornLv(chair, 1);
    b.SetAdornLv(200, 0);
    b.Currency.SetPlayerSilver(DataManager::Instance().GetAdorn(200, 0)->NormalUnlockCost);
    const size_t errors = world_.engine().ErrorCount();
    world_.Run(6);
    EXPECT_FALSE(Finger()->activeSelf());
    EXPECT_EQ(world_.engine().ErrorCount(), errors);
    b.SetAdornLv(600, 0);  // a chair to point at again
    world_.Run(5.1);
    EXPECT_TRUE(Finger()->activeSelf());
    EXPECT_EQ(Finger()->transform().position(), GameContext::Ctx()->GetLockedHaircutService()->transform().position());
}

TEST_F(CanvasRoutines, TheHintFingerPointsAtTheFirstChairWhileTheSilverCoversItAndGoesOnceItIsBought) {
    Start();
    BeanManager& b = beans();
    b.SetAdornLv(200, 0);
    const int64_t price = DataManager::Instance().GetAdorn(200, 0)->NormalUnlockCost;
    b.Currency.SetPlayerSilver(price - 1);
    world_.Run(5.1);
    EXPECT_FALSE(Finger()->activeSelf());
    b.Currency.SetPlayerSilver(price);  // exactly the price
    world_.Run(5);
    ASSERT_TRUE(Finger()->activeSelf());
    b.SetAdornLv(200, 1);
    world_.Run(9.5);
    EXPECT_TRUE(Finger()->activeSelf());
    world_.Run(1.6);
    EXPECT_FALSE(Finger()->activeSelf());
    EXPECT_FALSE(GuideManager::Instance()->HasFingerTarget());
}

}  // namespace
