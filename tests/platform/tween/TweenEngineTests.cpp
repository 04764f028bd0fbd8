/*
 * Drives a TweenEngine directly, without a scene, by stepping it a chosen number of seconds.
 * Probes hold a tweened value, count its writes and can be declared dead, while a log collects the
 * callbacks in the order they fire. The tests cover killing and completing, targets and owners
 * that go away, loops, delays and pauses, and sequences that play tweens, gaps and callbacks in
 * turn. Many use one large step to cross several events at once, because the order within a step
 * must match that of small frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "support/FrameDriver.h"

using namespace platform;
using testsupport::Probe;

namespace {

constexpr double kFrame = 1.0 / 60;

class TweenEngineTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    // The callback holds its own copy of the text and appends it to the log, so the log shows both
    // how often and in which order callbacks fired.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    TweenEngine engine;
    std::vector<std::string> log;
};

TEST_F(TweenEngineTest, KillWithoutCompletingFreezesTheValueAndFiresNothing) {
    Probe x;
    Tween tween = x.To(engine, 10, 1).OnComplete(Note("done"));
    Frames(10);
    // Well short of 10 after a sixth of a second, so a kill that jumped to the end would be seen.
    float reached = x.value;
    tween.Kill();
    Frames(100);
    EXPECT_EQ(x.value, reached);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, KillWithCompletePlaysTheRestAtOnceInOrder) {
    Probe x, y;
    Sequence seq = engine.NewSequence();
    seq.Append(x.To(engine, 10, 1).OnComplete(Note("x")))
        .AppendCallback(Note("between"))
        .Append(y.To(engine, 5, 1).OnComplete(Note("y")))
        .OnComplete(Note("seq"));
    Frames(3);
    // Only 3 frames in, x is still running and y has not begun. Completing must play the remainder
    // in sequence order, including the callback in between.
    seq.Kill(true);
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(y.value, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "between", "y", "seq"}));
    Frames(100);
    // Still four entries: nothing fires again after the kill.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, CompletingAForeverLoopEndsItAtItsEndValue) {
    Probe x;
    Tween tween = x.To(engine, 4, 0.5).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("done"));
    // 40 frames are about 0.67 seconds. At 0.5 per loop that is inside the second one, which runs
    // backward from 4 to 0, so completing ends at 0.
    Frames(40);
    tween.Complete();
    EXPECT_EQ(x.value, 0.0f) << "the second (backward) loop was in progress";
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenEngineTest, KillByTargetReachesItsTweensAndTheSequencesHoldingOne) {
    Probe a, b;
    a.To(engine, 1, 1);
    a.To(engine, 2, 1);
    Sequence seq = engine.NewSequence();
    seq.Append(b.To(engine, 1, 0.2)).Append(a.To(engine, 3, 0.2));
    Tween other = b.To(engine, 7, 0.5).OnComplete(Note("b"));
    Frames(2);
    // Counts the two single tweens and the sequence as a whole. The sequence goes although its
    // other tween belongs to b, while b's separate tween plays on.
    EXPECT_EQ(engine.Kill(&a), 3);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(other.IsPlaying());
    Frames(60);
    EXPECT_EQ(b.value, 7.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(TweenEngineTest, KillByTargetWithCompleteFiresEachCompletion) {
    Probe a;
    a.To(engine, 1, 1).OnComplete(Note("first"));
    a.To(engine, 2, 1).OnComplete(Note("second"));
    Frames(1);
    EXPECT_EQ(engine.Kill(&a, true), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // Both tweens write the same value and finish in the order they were made, so the second one's
    // end remains.
    EXPECT_EQ(a.value, 2.0f);
}

TEST_F(TweenEngineTest, TargetDyingMidTweenStopsItSilently) {
    Probe x;
    Tween tween = x.To(engine, 10, 1).OnUpdate(Note("update")).OnComplete(Note("done"));
    Frames(10);
    x.alive = false;
    // Drops the update notes of the first ten frames, so only what fires after the death is left
    // to find.
    log.clear();
    int writes = x.writes;
    Frames(100);
    EXPECT_EQ(x.writes, writes);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, TargetDestroyedByASequenceCallbackIsNotWrittenAfterwards) {
    Probe x;
    Sequence seq = engine.NewSequence();
    seq.Append(x.To(engine, 1, 0.1))
        .AppendCallback([&] { x.alive = false; })
        .Append(x.To(engine, 5, 0.1))
        .AppendCallback(Note("after"))
        .OnComplete(Note("seq"));
    // One step is long enough for the whole sequence of 0.2 seconds. The target therefore dies in
    // the middle of the step, and has to be checked again before the second tween, or x would
    // reach 5.
    engine.Step(1);
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenEngineTest, DeadSequenceTargetStopsTheSequenceAndItsCallbacks) {
    bool alive = true;
    Sequence seq = engine.NewSequence();
    // An interval and a callback have no target of their own, so the sequence's target is the only
    // thing that can stop it.
    seq.AppendInterval(0.5).AppendCallback(Note("late")).SetTarget(&alive, [&] { return alive; });
    Frames(5);
    alive = false;
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, LinkedOwnerGoneStopsTheTween) {
    Probe x;
    bool ownerAlive = true;
    // The link is a second condition beside the target's own: x stays alive throughout, and the
    // tween stops all the same.
    x.To(engine, 10, 1).SetLink([&] { return ownerAlive; }).OnComplete(Note("done"));
    Frames(5);
    ownerAlive = false;
    int writes = x.writes;
    Frames(100);
    EXPECT_EQ(x.writes, writes);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenEngineTest, KillFromItsOwnCallbackStopsAtOnce) {
    Probe x;
    // Declared before the tween is made, so that the callbacks can capture the handle they later
    // use.
    Tween tween;
    int updates = 0;
    tween = x.To(engine, 10, 1)
                .SetLoops(3)
                .OnStepComplete([&] { tween.Kill(); })
                .OnUpdate([&] { ++updates; })
                .OnComplete(Note("done"));
    engine.Step(2.5);
    EXPECT_EQ(updates, 1) << "the frame spanned three loops but the first end killed it";
    // The value stays at the end of the first loop, and the remaining 1.5 seconds are not played.
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenEngineTest, CompleteFromItsOwnCallbackFinishesThatFrame) {
    Probe x;
    Tween tween;
    // Completing inside the update must also fire the completion, and only once.
    tween = x.To(engine, 10, 1).OnUpdate([&] { tween.Complete(); }).OnComplete(Note("done"));
    Frames(1);
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenEngineTest, TweenMadeDuringTheStepStartsNextFrame) {
    Probe x, y;
    x.To(engine, 1, 0.1).OnComplete([&] { y.To(engine, 1, 1).SetEase(Ease::Linear); });
    // x finishes at 0.1, but the 0.05 seconds left over are not passed on to y. Only the next step
    // moves it, to 0.25.
    engine.Step(0.15);
    EXPECT_EQ(y.value, 0.0f);
    EXPECT_EQ(engine.ActiveCount(), 1u);
    engine.Step(0.25);
    EXPECT_NEAR(y.value, 0.25, 1e-6);
}

TEST_F(TweenEngineTest, DelayLeavesTheValueAloneAndTheStartIsTakenWhenItEnds) {
    Probe x;
    Tween tween = x.To(engine, 10, 1).SetDelay(0.5).SetEase(Ease::Linear);
    engine.Step(0.25);
    EXPECT_EQ(x.writes, 0);
    EXPECT_EQ(tween.Elapsed(), 0);
    x.value = 6;
    engine.Step(0.5);
    // The delay ends at 0.5 and the steps add up to 0.75, so a quarter of the tween has played. It
    // starts from the 6 set during the delay: 6 + 4 * 0.25 = 7. Elapsed likewise leaves the delay
    // out.
    EXPECT_NEAR(x.value, 6 + 4 * 0.25, 1e-5);
    EXPECT_NEAR(tween.Elapsed(), 0.25, 1e-9);
}

TEST_F(TweenEngineTest, PausedTweenHoldsUntilPlayed) {
    Probe x;
    Tween tween = x.To(engine, 1, 1).SetEase(Ease::Linear);
    engine.Step(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // The time passed while paused is dropped, not caught up: 0.25 before and 0.5 after give 0.75.
    engine.Step(0.5);
    EXPECT_NEAR(x.value, 0.25, 1e-6);
    tween.Play();
    engine.Step(0.5);
    EXPECT_NEAR(x.value, 0.75, 1e-6);
}

TEST_F(TweenEngineTest, WithoutAutoKillACompletedTweenStaysReadable) {
    Probe x;
    Tween tween = x.To(engine, 1, 0.5).SetAutoKill(false);
    engine.Step(1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    // Elapsed stops at the duration, although the step was twice as long.
    EXPECT_NEAR(tween.Elapsed(), 0.5, 1e-9);
    tween.Kill();
    engine.Step(kFrame);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, LoopTypesAtTheSecondLoop) {
    struct Case {
        LoopType type;
        float atSecondLoopFifth;
        float atEnd;
    };
    for (Case c : {Case{LoopType::Restart, 0.2f, 1}, Case{LoopType::Yoyo, 0.8f, 0}}) {
        // A separate engine per case, so the first case's tween cannot take part in the second.
        TweenEngine local;
        Probe x;
        x.To(local, 1, 0.5).SetEase(Ease::Linear).SetLoops(2, c.type);
        // 0.6 seconds are one loop of 0.5 plus 0.1, a fifth of the second: 0.2 going forward
        // again, 0.8 coming back.
        local.Step(0.6);
        EXPECT_NEAR(x.value, c.atSecondLoopFifth, 1e-6);
        local.Step(0.6);
        EXPECT_EQ(x.value, c.atEnd);
    }
}

TEST_F(TweenEngineTest, RestartedSequenceBeginsAgainFromItsStartValues) {
    Probe x;
    Sequence seq = engine.NewSequence();
    seq.Append(x.To(engine, 1, 0.5).SetEase(Ease::Linear))
        .Append(x.To(engine, 2, 0.5).SetEase(Ease::Linear))
        .SetLoops(2);
    engine.Step(1.25);
    // Each pass lasts one second, so 0.25 into the second pass the first tween is halfway from 0
    // to 1. Had it started from the 2 left by the first pass, x would be 1.5.
    EXPECT_NEAR(x.value, 0.5, 1e-6);
    engine.Step(1);
    EXPECT_EQ(x.value, 2.0f);
}

TEST_F(TweenEngineTest, SequenceCallbacksAtTimeZeroAndOnlyCallbacksFireInTheFirstFrame) {
    Sequence seq = engine.NewSequence();
    seq.AppendCallback(Note("a")).AppendCallback(Note("b")).InsertCallback(0, Note("c")).OnComplete(Note("seq"));
    // Even a step of no length must fire what lies at time zero. Callbacks at the same time fire
    // in the order they were added, and the sequence's own completion comes last.
    engine.Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "seq"}));
}

TEST_F(TweenEngineTest, PrependIntervalShiftsWhatIsPlaced) {
    Probe x;
    Sequence seq = engine.NewSequence();
    // The interval moves what is already placed by 0.25: the tween runs from 0.25 to 0.75, and the
    // callback slides from 0.5 to 0.75.
    seq.Append(x.To(engine, 1, 0.5).SetEase(Ease::Linear)).InsertCallback(0.5, Note("end")).PrependInterval(0.25);
    engine.Step(0.5);
    EXPECT_NEAR(x.value, 0.5, 1e-6);
    EXPECT_TRUE(log.empty());
    engine.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(TweenEngineTest, RelativeAndFromTakeTheValueAtTheStart) {
    Probe by, from;
    by.value = 2;
    from.value = 3;
    by.To(engine, 5, 0.5).SetRelative();
    // From jumps to the given 10 and plays back to the value found at the start, here 3. The
    // relative tween adds its 5 to the 2 it finds.
    engine.From(&from, from.Alive(), from.Get(), from.Set(), 10.0f, 0.5);
    // A step of zero is enough to start both, so the jump to 10 shows without any time passing.
    engine.Step(0);
    EXPECT_EQ(from.value, 10.0f);
    engine.Step(1);
    EXPECT_EQ(by.value, 7.0f);
    EXPECT_EQ(from.value, 3.0f);
}

// The value type comes from the getter: a literal end converts to it, and a getter of a type
// no tween blends is refused at compile time instead of picking another overload.
template <class Get>
concept TweensWith = requires(TweenEngine& engine, TweenEngine::Liveness alive, Get get) {
    // The setter and the end value are bare braces, so the getter's return type alone decides
    // whether the call compiles.
    engine.To(nullptr, alive, get, {}, {}, 1.0);
};
static_assert(TweensWith<std::function<float()>>);
static_assert(TweensWith<Vec2 (*)()>);
// A double getter is rejected rather than narrowed to float.
static_assert(!TweensWith<std::function<double()>>);
static_assert(!TweensWith<int (*)()>);

TEST_F(TweenEngineTest, EndValuesTakeTheTypeOfTheTweenedValue) {
    float scalar = 0;
    Vec2 flat;
    Vec3 deep{4, 5, 6};
    auto alive = [] { return true; };
    engine.To(&scalar, alive, [&] { return scalar; }, [&](float v) { scalar = v; }, 1, 1);
    // The getter returns a Vec2, so the braces are read as one. In the same way the plain 1 above
    // becomes a float.
    engine.To(&flat, alive, [&] { return flat; }, [&](Vec2 v) { flat = v; }, {1, 2}, 1);
    engine.From(&deep, alive, [&] { return deep; }, [&](Vec3 v) { deep = v; }, {1, 2, 3}, 1);
    engine.Step(0);
    EXPECT_EQ(deep, (Vec3{1, 2, 3}));
    engine.Step(1);
    EXPECT_EQ(scalar, 1.0f);
    EXPECT_EQ(flat, (Vec2{1, 2}));
    EXPECT_EQ(deep, (Vec3{4, 5, 6}));
}

TEST_F(TweenEngineTest, AppendingATweenThatAlreadyPlayedIsRefused) {
    Probe x;
    Tween started = x.To(engine, 1, 1);
    Frames(1);
    // Has to exist before the append below, or the message would not be captured.
    LogCapture capture;
    Sequence seq = engine.NewSequence();
    // A refusal only logs: the tween is neither taken over nor killed, and stays active on its
    // own.
    seq.Append(started);
    EXPECT_TRUE(started.IsActive());
    EXPECT_TRUE(capture.Contains("already played"));
}

}  // namespace
