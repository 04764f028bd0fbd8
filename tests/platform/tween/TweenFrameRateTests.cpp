// The classic tween faults, each run at 30, 60 and 120 frames per second and with jittery deltas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenEngine.h"
#include "support/FrameDriver.h"

using namespace platform;
using testsupport::FrameDriver;
using testsupport::FramePattern;
using testsupport::Probe;

namespace {

// engine is declared before frames because members are built in that order and the driver's
// initialiser uses the engine.
class TweenAtAnyFrameRate : public ::testing::TestWithParam<FramePattern> {
protected:
    TweenEngine engine;
    FrameDriver frames{engine, GetParam()};
};

TEST_P(TweenAtAnyFrameRate, FirstFramePlaysItsWholeDeltaAndTheEndLandsOnTheFrameThatReachesIt) {
    Probe x;
    int completions = 0;
    x.To(engine, 1, 0.5).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

    // With a first delta of 1/60 s, x must already stand at (1/60) / 0.5 = 0.033; a tween that
    // spent its first frame merely starting would still be at 0.
    double first = frames.Step();
    EXPECT_NEAR(x.value, first / 0.5, 1e-6);

    // Summed deltas can come to a hair under 0.5, so a time within 1e-9 of the end counts as
    // having reached it.
    while (frames.Time() < 0.5 - 1e-9) {
        EXPECT_EQ(completions, 0) << "completed early at " << frames.Time();
        frames.Step();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_P(TweenAtAnyFrameRate, UnusedTimeOfOneSequenceStepIsCarriedIntoTheNext) {
    Probe x;
    Sequence seq = engine.NewSequence();
    seq.Append(x.To(engine, 1, 0.25).SetEase(Ease::Linear))
        .Append(x.To(engine, 3, 0.3).SetEase(Ease::Linear))
        .AppendInterval(0.1)
        .Append(x.To(engine, 0, 0.2).SetEase(Ease::Linear).SetDelay(0.05));
    // The steps laid end to end: up to 1 by 0.25, on to 3 by 0.55, then the 0.1 interval and the
    // last tween's own 0.05 delay hold 3 until 0.70, and the fall to 0 ends at 0.90. Losing the
    // rest of a frame at any boundary would shift everything after it.
    auto expected = [](double t) {
        if (t <= 0.25) return t / 0.25;
        if (t <= 0.55) return 1 + 2 * (t - 0.25) / 0.3;
        if (t <= 0.70) return 3.0;
        return 3 - 3 * std::min(1.0, (t - 0.70) / 0.2);
    };
    frames.RunFor(0.95, [&](double t) { ASSERT_NEAR(x.value, expected(std::min(t, 0.9)), 2e-5) << "at " << t; });
    EXPECT_EQ(x.value, 0.0f);
}

TEST_P(TweenAtAnyFrameRate, RepeatNeverSkipsItsLastStep) {
    Probe x;
    int steps = 0;
    int completions = 0;
    x.To(engine, 2, 0.1)
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] {
            EXPECT_EQ(steps, 3);
            ++completions;
        });
    frames.RunFor(0.6);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(x.value, 2.0f);
}

TEST_P(TweenAtAnyFrameRate, RepeatForeverSequenceKeepsRepeating) {
    int calls = 0;
    Sequence seq = engine.NewSequence();
    seq.AppendInterval(0.1).AppendCallback([&] { ++calls; }).SetLoops(-1);
    frames.RunFor(1.05);
    // The count comes from the time the driver really played, since uneven frames need not stop at
    // exactly 1.05. The 1e-9 keeps a quotient just under a whole number from being cut down by
    // one.
    EXPECT_EQ(calls, static_cast<int>(frames.Time() / 0.1 + 1e-9));
    EXPECT_GE(calls, 10);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_P(TweenAtAnyFrameRate, EndStateAndCallbackOrderDoNotDependOnTheFrameRate) {
    Probe x, y, z;
    std::vector<std::string> log;
    auto note = [&log](std::string what) { return [&log, what] { log.push_back(what); }; };
    Sequence seq = engine.NewSequence();
    // In one loop B ends at 0.1, A at 0.2 with cb1 right after it, and the inserted tween steps at
    // 0.35 and 0.65. That insert stretches the sequence, so the interval runs from 0.65 to 0.75
    // before cb2. Two loops take 1.5 s, inside the 2 s played.
    seq.Append(x.To(engine, 1, 0.2).OnComplete(note("A")))
        .Join(y.To(engine, 1, 0.1).OnComplete(note("B")))
        .AppendCallback(note("cb1"))
        .Insert(0.05, z.To(engine, 1, 0.3).SetLoops(2).OnStepComplete(note("Cstep")).OnComplete(note("C")))
        .AppendInterval(0.1)
        .AppendCallback(note("cb2"))
        .SetLoops(2)
        .OnStepComplete(note("seqStep"))
        .OnComplete(note("seq"));
    frames.RunFor(2);

    std::vector<std::string> loop = {"B", "A", "cb1", "Cstep", "Cstep", "C", "cb2", "seqStep"};
    std::vector<std::string> expected = loop;
    expected.insert(expected.end(), loop.begin(), loop.end());
    expected.push_back("seq");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_EQ(y.value, 1.0f);
    EXPECT_EQ(z.value, 1.0f);
}

TEST_P(TweenAtAnyFrameRate, JumpEndsExactlyOnItsTarget) {
    Vec3 position{1, 2, 3};
    Vec3 target{-4, 0.5f, 3};
    engine.Jump(&position, {}, [&] { return position; }, [&](Vec3 v) { position = v; }, target, 0.5f, 2, 0.7);
    frames.RunFor(1);
    EXPECT_EQ(position, target);
}

TEST_P(TweenAtAnyFrameRate, TheLaterOfTwoTweensOnOneValueWritesLast) {
    Probe x;
    x.To(engine, 10, 1).SetEase(Ease::Linear);
    x.To(engine, -10, 0.5).SetEase(Ease::Linear);
    // The second starts from what the first wrote in the same frame.
    double first = frames.Step();
    double start = 10 * first;
    // With a first delta of 1/60 the first tween writes 0.1667, and the second moves on from there
    // to 0.1667 - 10.1667 / 30 = -0.172.
    EXPECT_NEAR(x.value, start + (-10 - start) * first / 0.5, 1e-4);
    frames.RunFor(0.4, [&](double t) { EXPECT_NEAR(x.value, start + (-10 - start) * t / 0.5, 1e-4) << "at " << t; });
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TweenAtAnyFrameRate, ::testing::ValuesIn(testsupport::FramePatterns()),
                         testsupport::PatternName);

}  // namespace
