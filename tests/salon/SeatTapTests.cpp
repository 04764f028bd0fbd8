/*
 * Checks what a tap on a seat leads to, depending on whether it is built, unbuilt or in the locked
 * back yard. The seats are assembled by hand on a tiny skeleton written into the world's files,
 * and counters record the messages sent to the building. A recording window link keeps each opened
 * window with its caller and argument. The last test does the same for the placeholder of an
 * unbuilt chair and for the hint finger.
 */
#include <gtest/gtest.h>

#include <any>

#include "core/config/Adorn.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonAnimation.h"
#include "salon/SpineService.h"
#include "ui/GuideManager.h"
#include "core/links/WindowsLink.h"
#include "support/SalonWorld.h"
#include "world/DummyService.h"

using namespace Vexel;

namespace {

class RecordingWindows : public WindowsLink {
public:
    struct Opened {
        std::string calling, called;
        std::any argument;
    };
    std::vector<Opened> opened;
    void ShowWindow(const std::string& calling, const std::string& called, std::any argument) override {
        opened.push_back({calling, called, std::move(argument)});
    }
};

// A building of the back yard (3600) and one of the front salon (900) as skeletal seats.
class SeatTapTest : public ::testing::Test {
protected:
    // Only groups 200 and 900 are in the save, so the seats 1000 and 3600 used below count as
    // unbuilt.
    SeatTapTest()
        : world_(nlohmann::json{{"Adorn",
                                 {{"200", {{"AdornGroup", 200}, {"AdornLevel", 1}}},
                                  {"900", {{"AdornGroup", 900}, {"AdornLevel", 2}}}}}}) {
        // The animation names end in the level they belong to: level 2 plays daiji2. The file must
        // be there before Building loads it.
        world_.WriteFile(
            "Skeletons/building.json",
            R"({"animations": {"daiji0": {"duration": 1}, "daiji1": {"duration": 1}, "daiji2": {"duration": 1}}})");
        world_.Start();
        world_.StopSpawning();
        windows_.opened.clear();  // the first guest's first-visit window
    }

    // Makes a seat that shares its object with the skeleton. The counters hang on the skeleton's
    // messages, so they show what the building is told, not what the seat does itself.
    SpineService& Building(const std::string& id) {
        auto& object = world_.engine().CreateObject("Building" + id);
        auto& skeleton = object.AddComponent<platform::SkeletonAnimation>();
        skeleton.SetSkeletonData(platform::SkeletonData::Load(world_.engine().resources(), "building"));
        auto& seat = object.AddComponent<SpineService>();
        seat.serviceId = id;
        seat.skAnimation = skeleton;
        skeleton.OnMessage("Init", [this](const std::any&) { ++inits_; });
        skeleton.OnMessage("OnTargetClick", [this](const std::any&) { ++clicks_; });
        return seat;
    }

    testsupport::SalonWorld world_;
    RecordingWindows windows_;
    // Declared after windows_, which it refers to, and set up before the constructor body runs, so
    // the link is already in place when the world starts.
    WindowsLink::Scoped windowsInstalled_{windows_};
    int inits_ = 0;
    int clicks_ = 0;
};

TEST_F(SeatTapTest, ASkeletalSeatShowsItsLevelsIdleAnimationAndTellsItsBuilding) {
    SpineService& seat = Building("900");
    // One call both picks the animation and sends the building a single Init.
    seat.SetLevel(2);
    EXPECT_EQ(seat.skAnimation->AnimationName(), "daiji2");
    EXPECT_EQ(inits_, 1);
    EXPECT_EQ(seat.currentLevel, 2);
}

TEST_F(SeatTapTest, ATapOnABuiltSkeletalSeatGoesToItsBuildingAndOnAnUnbuiltOneOpensTheBuyWindow) {
    Building("900").OnColliderRelease();
    EXPECT_EQ(clicks_, 1);
    EXPECT_TRUE(windows_.opened.empty());

    // Built the same way as the seat above; the difference is that the save has no level for group
    // 1000.
    SpineService& unbuilt = Building("1000");
    unbuilt.OnColliderRelease();
    EXPECT_EQ(clicks_, 1);
    ASSERT_EQ(windows_.opened.size(), 1u);
    EXPECT_EQ(windows_.opened[0].calling, "AdornPanel");
    EXPECT_EQ(windows_.opened[0].called, "AdornInfoPanel");
    // The argument must hold exactly this pointer type, or the cast throws. The row is the one for
    // level 0, the seat's present state.
    const Adorn* row = std::any_cast<const Adorn*>(windows_.opened[0].argument);
    EXPECT_EQ(row->Group, 1000);
    EXPECT_EQ(row->Level, 0);
}

TEST_F(SeatTapTest, ASeatOfTheLockedBackYardOnlySaysSo) {
    platform::LogCapture log;
    Building("3600").OnColliderRelease();
    EXPECT_TRUE(log.Contains("请先解锁后院"));
    // Without this line in the log, the tap was stopped before the usual handling of a click.
    EXPECT_FALSE(log.Contains("Clicked service:3600"));
    EXPECT_TRUE(windows_.opened.empty());
    EXPECT_EQ(clicks_, 0);
}

TEST_F(SeatTapTest, APlaceholderOpensTheBuyWindowOfItsSeatAtItsSavedLevel) {
    // Chair 400 is missing from the save and therefore has a placeholder.
    DummyService& placeholder = *world_.Get<Service>("Barber/Chair400").dummy;
    placeholder.OnColliderRelease();
    ASSERT_EQ(windows_.opened.size(), 1u);
    EXPECT_EQ(std::any_cast<const Adorn*>(windows_.opened[0].argument)->Group, 400);
    // The hint finger points at the first chair until it is tapped.
    GuideManager& guide = *GuideManager::Instance();
    // The finger points at the placeholder while it still stands for group 400, so tapping it must
    // leave the finger alone.
    guide.ShowFinger(placeholder.transform());
    placeholder.OnColliderRelease();
    EXPECT_TRUE(guide.HasFingerTarget());
    // The same object now stands for the first chair. The next tap clears the finger, which shows
    // that the group decides and not the object pointed at.
    placeholder.Init("200");
    placeholder.OnColliderRelease();
    EXPECT_FALSE(guide.HasFingerTarget());
}

}  // namespace
