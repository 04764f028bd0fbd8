/*
 * Follows the balloon clowns through a show: entrance, promotion loop, exit and hiding. Show(n)
 * brings out all three at once, the exit starts n seconds later, and they are hidden half a second
 * after that. A new Show has to cancel whatever the previous one still had pending, so the tests
 * run the world just short of and just past each due time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "support/SalonWorld.h"
#include "world/XuanchuanQiQiuRen.h"

using namespace Vexel;

namespace {

// The salon's troupe of three balloon clowns.
class BalloonClowns : public ::testing::Test {
protected:
    BalloonClowns() {
        world_.Start();
        world_.StopSpawning();
    }

    XuanchuanQiQiuRen& troupe() { return *XuanchuanQiQiuRen::Instance(); }
    // Looked up by path on each call. The lookup finds hidden clowns too, which lets Out count
    // them by their active flag.
    std::vector<platform::GameObject*> Clowns() {
        std::vector<platform::GameObject*> clowns;
        for (const char* path : {"Promoters/Clown1", "Promoters/Clown2", "Promoters/Clown3"})
            clowns.push_back(world_.engine().FindPath(path));
        return clowns;
    }
    int Out() {
        const auto clowns = Clowns();
        return int(std::count_if(clowns.begin(), clowns.end(), [](platform::GameObject* c) { return c->activeSelf(); }));
    }
    // What every clown plays on its first track; "mixed" when they disagree.
    std::string Playing() {
        std::string playing;
        for (platform::GameObject* clown : Clowns()) {
            const std::string name = clown->GetComponent<platform::SkeletonAnimation>()->state().CurrentName(0);
            // For the first clown there is no earlier name to compare with; after that the first
            // difference ends the search.
            if (!playing.empty() && name != playing) return "mixed";
            playing = name;
        }
        return playing;
    }
    long ClownSounds() {
        // The reference cast throws if the backend is of another kind. The count covers every
        // clown sound since the salon started, so a test compares it before and after.
        auto& audio = dynamic_cast<platform::NullAudioBackend&>(platform::AudioSystem::Of(world_.engine()).backend());
        return std::count_if(audio.played().begin(), audio.played().end(),
                             [](const auto& record) { return record.clip == "Sounds/Clown"; });
    }

    testsupport::SalonWorld world_;
};

TEST_F(BalloonClowns, HiddenAtStartTheyEachCallOutAndEnterWhenShown) {
    EXPECT_EQ(Out(), 0);
    const long before = ClownSounds();
    troupe().Show(15);
    // Each clown calls out; three starts of one clip in one frame are heard as one voice.
    EXPECT_EQ(ClownSounds() - before, 1);
    EXPECT_EQ(Out(), 3);
    EXPECT_EQ(Playing(), "chuaxian");
    world_.Run(5);
    EXPECT_EQ(Playing(), "xuanchuan");  // the entrance gives way to the promotion loop
}

TEST_F(BalloonClowns, ASecondShowStartsTheEntranceAgainAndCountsFromItself) {
    troupe().Show(15);
    // The second show starts at 10 s, so its exit is due at 25 s, while the first show's would
    // have come at 15 s.
    world_.Run(10);
    troupe().Show(15);
    EXPECT_EQ(Playing(), "chuaxian");
    // Now at 24.9 s, well past the first show's exit time and just short of the second's; the next
    // step goes to 25.1 s.
    world_.Run(14.9);
    EXPECT_EQ(Out(), 3) << "the first show's exit still came";
    EXPECT_NE(Playing(), "xiaoshi");
    world_.Run(0.2);
    EXPECT_EQ(Playing(), "xiaoshi");
    EXPECT_EQ(Out(), 3);  // the exit plays for half a second
    world_.Run(0.5);
    EXPECT_EQ(Out(), 0);
}

TEST_F(BalloonClowns, AShowDuringTheExitCancelsThePendingHide) {
    troupe().Show(2);
    // The exit began at 2 s and its hide is due at 2.5 s; the new show comes in between, at 2.2 s.
    world_.Run(2.2);
    ASSERT_EQ(Playing(), "xiaoshi");
    troupe().Show(5);
    EXPECT_EQ(Playing(), "chuaxian");
    // Reaches 3.2 s, beyond the cancelled hide. The new exit is due at 7.2 s and its hide at 7.7
    // s, so the clowns are still out at 7.1 s and gone at 7.8 s.
    world_.Run(1);
    EXPECT_EQ(Out(), 3) << "the hide of the first exit still came";
    world_.Run(3.9);
    EXPECT_EQ(Out(), 3);
    world_.Run(0.7);
    EXPECT_EQ(Out(), 0);
}

}  // namespace
