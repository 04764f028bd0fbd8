/*
 * Tests how AnimationState plays entries on numbered tracks and in which order it reports start,
 * event, complete, interrupt and end. The fixture's Watch hooks an entry's callbacks to a shared
 * log, a test advances time with Step, and Take hands over the reports since the last look.
 * SetAnimation replaces what a track is playing, AddAnimation queues behind it, and a placed entry
 * starts only with a later Step. The expected lists fix the exact order, including that of the
 * state-wide completion after the entry's own.
 */
#include "platform/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {
namespace {

// Each animation sets up one ordering question. The events of walk are written late before early,
// so they must be sorted by time; the event of sit falls exactly on its end; that of idle falls on
// time 0; and the two of cheer share a time with b before a, so sorting by name would show.
std::shared_ptr<const SkeletonData> TestSkeleton() {
    return std::make_shared<const SkeletonData>(SkeletonData::FromJson("guest", nlohmann::json::parse(R"({
        "animations": {
            "walk": {"duration": 1.0, "events": [{"name": "step", "time": 0.75}, {"name": "step", "time": 0.25}]},
            "sit": {"duration": 0.5, "events": [{"name": "down", "time": 0.5}]},
            "idle": {"duration": 2.0, "events": [{"name": "blink", "time": 0}]},
            "cheer": {"duration": 1.0, "events": [{"name": "b", "time": 0.5}, {"name": "a", "time": 0.5}]}
        }})")));
}

// Writes every report as "<kind> <animation>[ <event>]", the state-wide ones prefixed "all".
class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() : state(TestSkeleton()) {
        allComplete = state.onComplete.Subscribe([this](TrackEntry& e) { log.push_back("all complete " + e.Name()); });
    }

    // Callbacks are attached after the entry has been placed. No start is missed, because placing
    // an entry does not report it; the next Step does.
    std::shared_ptr<TrackEntry> Watch(std::shared_ptr<TrackEntry> entry) {
        entry->onStart = [this](TrackEntry& e) { log.push_back("start " + e.Name()); };
        entry->onInterrupt = [this](TrackEntry& e) { log.push_back("interrupt " + e.Name()); };
        entry->onEnd = [this](TrackEntry& e) { log.push_back("end " + e.Name()); };
        entry->onComplete = [this](TrackEntry& e) { log.push_back("complete " + e.Name()); };
        entry->onEvent = [this](TrackEntry& e, const AnimationEvent& event) { log.push_back("event " + e.Name() + " " + event.name); };
        return entry;
    }

    // Leaves the log empty, so the next comparison sees only what was reported after this call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    AnimationState state;
    Subscription allComplete;
    std::vector<std::string> log;
};

using Reports = std::vector<std::string>;

// In 3.5 seconds the one-second walk completes three times, with steps at 0.25 and 0.75 of each
// loop. The fourth loop gets only as far as its step at 3.25, which is why the list ends on a
// single event.
TEST_F(AnimationStateTest, LoopReportsEveryLoopAcrossOneBigStepAsAcrossSmallOnes) {
    const Reports expected{"start walk",
                        "event walk step", "event walk step", "complete walk", "all complete walk",
                        "event walk step", "event walk step", "complete walk", "all complete walk",
                        "event walk step", "event walk step", "complete walk", "all complete walk",
                        "event walk step"};
    auto entry = Watch(state.SetAnimation(0, "walk", true));
    state.Step(3.5f);
    EXPECT_EQ(Take(), expected);
    EXPECT_DOUBLE_EQ(entry->TrackTime(), 3.5);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);

    AnimationState small(TestSkeleton());
    // The state-wide reports of the second state go to the same log, so one expected list serves
    // both runs. Its 210 frames of 1/60 s also make 3.5 seconds.
    allComplete = small.onComplete.Subscribe([this](TrackEntry& e) { log.push_back("all complete " + e.Name()); });
    Watch(small.SetAnimation(0, "walk", true));
    for (int frame = 0; frame < 210; ++frame) small.Step(1.0f / 60);
    EXPECT_EQ(Take(), expected);
}

// Frames between moments report nothing, yet no moment is lost or reported late, whatever the
// frame length, also when a follower is queued in the middle of a quiet stretch.
TEST_F(AnimationStateTest, EveryMomentIsReportedAtItsTimeWhateverTheFrameLength) {
    // The time after the @ is the entry's own track time at the moment of the report: walk counts
    // on through its loops to 2, while sit begins again at 0. With %g printing six significant
    // digits, tiny rounding errors do not show.
    const Reports expected{"event walk step @0.25", "event walk step @0.75", "complete walk @1",
                           "event walk step @1.25", "event walk step @1.75", "complete walk @2",
                           "end walk", "start sit", "event sit down @0.5", "complete sit @0.5"};
    for (double frame : {1.0 / 60, 1.0 / 30, 0.1, 0.25, 0.37, 0.001}) {
        SCOPED_TRACE(frame);
        AnimationState stepped(TestSkeleton());
        Reports reported;
        auto note = [&](const std::string& what, const TrackEntry& e, const std::string& event = "") {
            char at[32];
            std::snprintf(at, sizeof at, " @%g", e.TrackTime());
            reported.push_back(what + " " + e.Name() + event + at);
        };
        auto watch = [&](const std::shared_ptr<TrackEntry>& entry) {
            entry->onStart = [&](TrackEntry& e) { reported.push_back("start " + e.Name()); };
            entry->onEnd = [&](TrackEntry& e) { reported.push_back("end " + e.Name()); };
            entry->onComplete = [&](TrackEntry& e) { note("complete", e); };
            entry->onEvent = [&](TrackEntry& e, const AnimationEvent& event) { note("event", e, " " + event.name); };
        };
        watch(stepped.SetAnimation(0, "walk", true));
        // A step of zero length is enough to report the start, which is then cleared because the
        // expected list begins with the first event.
        stepped.Step(0);
        reported.clear();
        double time = 0;
        for (; time < 1.3; time += frame) stepped.Step(float(frame));
        // The loop above stops between 1.3 and 1.67, even with the longest frame of 0.37, so sit
        // is always queued during walk's second loop and takes over at 2.
        watch(stepped.AddAnimation(0, "sit", false));
        for (; time < 3.5; time += frame) stepped.Step(float(frame));
        EXPECT_EQ(reported, expected);
    }
}

// At 0.9 walk is short of its end at 1.0, so no completion is due. Interrupt and end are reported
// inside SetAnimation, while the start of sit waits for the next Step.
TEST_F(AnimationStateTest, ReplacedEntryEndsAtOnceAndNeverCompletes) {
    Watch(state.SetAnimation(0, "walk", false));
    state.Step(0.9f);
    Take();
    Watch(state.SetAnimation(0, "sit", false));
    EXPECT_EQ(Take(), (Reports{"interrupt walk", "end walk"}));
    state.Step(0.2f);
    EXPECT_EQ(Take(), Reports{"start sit"});
    EXPECT_EQ(state.CurrentName(0), "sit");
}

// Both steps run far past the 0.5 second length. The second must add no report, and the finished
// entry stays current with its animation time held at the end.
TEST_F(AnimationStateTest, OnceEntryCompletesOnceAndHoldsItsEnd) {
    auto entry = Watch(state.SetAnimation(0, "sit", false));
    state.Step(2);
    state.Step(2);
    EXPECT_EQ(Take(), (Reports{"start sit", "event sit down", "complete sit", "all complete sit"}));
    EXPECT_EQ(state.CurrentName(0), "sit");
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
}

TEST_F(AnimationStateTest, QueuedEntryTakesOverAfterTheLoopInProgressPlusItsDelay) {
    Watch(state.SetAnimation(0, "walk", true));
    state.Step(0.3f);
    auto sit = Watch(state.AddAnimation(0, "sit", false, 0.5f));
    Take();
    state.Step(1.0f);  // 1.3: the walk loop ended at 1.0, the delay runs until 1.5
    EXPECT_EQ(state.CurrentName(0), "walk");
    Take();
    state.Step(0.4f);  // walk's step at 1.75 lies past the hand-over
    EXPECT_EQ(Take(), (Reports{"end walk", "start sit"}));
    EXPECT_EQ(state.CurrentName(0), "sit");
    // The clock stands at 0.3 + 1.0 + 0.4 = 1.7 and sit took over at 1.5, so the time left after
    // the hand-over already counts for sit.
    EXPECT_NEAR(sit->TrackTime(), 0.2, 1e-6);
}

// One step of 1.6 seconds is split among three entries: 0.5 for sit, 1.0 for walk and the
// remaining 0.1 for idle. The event of idle at time 0 is reported together with its start.
TEST_F(AnimationStateTest, QueueRunsBackToBackWithinOneStep) {
    Watch(state.SetAnimation(0, "sit", false));
    Watch(state.AddAnimation(0, "walk", false));
    auto idle = Watch(state.AddAnimation(0, "idle", true));
    state.Step(1.6f);
    EXPECT_EQ(Take(), (Reports{"start sit", "event sit down", "complete sit", "all complete sit", "end sit",
                            "start walk", "event walk step", "event walk step", "complete walk", "all complete walk",
                            "end walk", "start idle", "event idle blink"}));
    EXPECT_NEAR(idle->TrackTime(), 0.1, 1e-6);
}

TEST_F(AnimationStateTest, DelayOnAnEmptyTrackHoldsTheStart) {
    auto walk = Watch(state.AddAnimation(0, "walk", true, 0.5f));
    EXPECT_EQ(state.CurrentName(0), "walk");
    state.Step(0.4f);
    EXPECT_TRUE(Take().empty());
    state.Step(0.2f);
    EXPECT_EQ(Take(), Reports{"start walk"});
    EXPECT_NEAR(walk->TrackTime(), 0.1, 1e-6);
}

TEST_F(AnimationStateTest, EventsAtOneTimeKeepTheirWrittenOrder) {
    Watch(state.SetAnimation(0, "cheer", false));
    state.Step(0.5f);
    EXPECT_EQ(Take(), (Reports{"start cheer", "event cheer b", "event cheer a"}));
    // This step begins exactly on the time of the two events and must not report them again: a
    // moment belongs to the step that reaches it.
    state.Step(0.5f);
    EXPECT_EQ(Take(), (Reports{"complete cheer", "all complete cheer"}));
}

// A failed lookup still returns an entry, so the caller can attach callbacks without a null check.
// It neither interrupts walk nor drops the queued sit, which takes over at 1.0 as planned. A state
// without a skeleton answers in the same way.
TEST_F(AnimationStateTest, UnknownNameIsLoggedAndChangesNothing) {
    Watch(state.SetAnimation(0, "walk", true));
    state.AddAnimation(0, "sit", false);
    LogCapture capture;
    auto unknown = Watch(state.SetAnimation(0, "fly", true));
    auto unknownQueued = Watch(state.AddAnimation(0, "swim", true));
    EXPECT_TRUE(capture.Contains("Animation not found: fly"));
    EXPECT_TRUE(capture.Contains("Animation not found: swim"));
    EXPECT_FALSE(unknown->Playable());
    state.Step(1.1f);
    EXPECT_EQ(state.CurrentName(0), "sit");
    for (const std::string& line : Take()) EXPECT_EQ(line.find("fly"), std::string::npos) << line;

    AnimationState empty(nullptr);
    EXPECT_FALSE(empty.SetAnimation(0, "walk", true)->Playable());
    empty.Step(1);
    EXPECT_EQ(empty.CurrentName(0), "");
}

TEST_F(AnimationStateTest, EntryPlacedFromACallbackStartsWithTheNextStep) {
    auto sit = Watch(state.SetAnimation(0, "sit", false));
    std::shared_ptr<TrackEntry> idle;
    // This replaces the callback set by Watch, so the expected list holds no "complete sit" line.
    sit->onComplete = [&](TrackEntry& e) {
        e.onComplete = nullptr;  // replacing the running callback is safe
        idle = Watch(state.SetAnimation(0, "idle", true));
        Watch(state.SetAnimation(1, "walk", true));
    };
    state.Step(1);
    // The state-wide report still follows the entry's own, which replaced the entry.
    EXPECT_EQ(Take(), (Reports{"start sit", "event sit down", "interrupt sit", "end sit", "all complete sit"}));
    // sit ended at 0.5 of the one-second step, but the other half is not passed on to entries
    // placed during it. This holds for the same track and for track 1 alike.
    EXPECT_EQ(idle->TrackTime(), 0);
    EXPECT_EQ(state.Current(1)->TrackTime(), 0);
    state.Step(0.25f);
    EXPECT_EQ(Take(), (Reports{"start idle", "event idle blink", "start walk", "event walk step"}));
    EXPECT_NEAR(idle->TrackTime(), 0.25, 1e-6);
}

// Clearing reports an end but no interrupt, and the queued sit never starts, even though later
// steps run well past the end of walk's loop.
TEST_F(AnimationStateTest, ClearTrackEndsTheCurrentAndDropsTheQueue) {
    Watch(state.SetAnimation(0, "walk", true));
    Watch(state.AddAnimation(0, "sit", false));
    state.Step(0.1f);
    Take();
    state.ClearTrack(0);
    EXPECT_EQ(Take(), Reports{"end walk"});
    state.Step(5);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(state.CurrentName(0), "");
}

TEST_F(AnimationStateTest, ResetDropsEverythingUnreportedButKeepsSubscriptions) {
    Watch(state.SetAnimation(0, "walk", true));
    Watch(state.AddAnimation(1, "sit", false));
    state.Step(0.1f);
    Take();
    state.Reset();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(state.CurrentName(0), "");
    state.SetAnimation(0, "sit", false);
    state.Step(1);
    EXPECT_EQ(Take(), Reports{"all complete sit"});

    // Reset is called here from inside a Step, just as sit hands over to the queued walk. The
    // running step must notice this and not start walk, so the track ends up empty.
    state.SetAnimation(0, "sit", false)->onEnd = [&](TrackEntry&) { state.Reset(); };
    state.AddAnimation(0, "walk", true);
    state.Step(1);
    EXPECT_EQ(state.CurrentName(0), "");
}

// Half a second at scale 2 is one second of animation, which lands exactly on the end of walk and
// beyond that of sit. Track 1 was skipped and must read as empty.
TEST_F(AnimationStateTest, TimeScaleSpeedsEveryTrack) {
    Watch(state.SetAnimation(0, "walk", true));
    Watch(state.SetAnimation(2, "sit", false));
    state.SetTimeScale(2);
    state.Step(0.5f);
    Reports reported = Take();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "complete walk"), 1);
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "complete sit"), 1);
    EXPECT_EQ(state.CurrentName(1), "");
}

}  // namespace
}  // namespace platform
