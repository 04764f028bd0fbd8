/*
 * Tests two ways for a component to defer work: named calls through Invoke and InvokeRepeating,
 * and coroutines started with StartRoutine. A test creates a host, lets it run one frame, starts
 * the work, steps whole frames and compares the entries in log_ or a counter. A routine runs
 * inside StartRoutine up to its first wait, and later frames resume it. The two differ on
 * deactivation: a pending call still runs, while a routine ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Host : public Component {};

class TimedCallsTest : public testsupport::EngineFixture {
protected:
    Host& MakeHost(const std::string& name = "Host") {
        auto& host = engine().CreateObject(name).AddComponent<Host>();
        Frames(1);  // let it start
        return host;
    }
    std::vector<std::string> log_;
};

TEST_F(TimedCallsTest, ZeroDelayRunsOnTheNextFrameNotInsideTheCall) {
    Host& host = MakeHost();
    host.Invoke("Now", 0, [&] { log_.push_back("ran"); });
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(host.IsInvoking("Now"));
    Frames(1);
    EXPECT_EQ(log_, std::vector<std::string>{"ran"});
    EXPECT_FALSE(host.IsInvoking("Now"));
}

// At 60 frames a second 0.1 s is six frames, so seven leave one to spare. The final size of 2 is a
// and b from the first half, so neither c nor d ran, whatever its name.
TEST_F(TimedCallsTest, SeveralPendingCallsOfOneNameAllRunAndCancelAllStopsThem) {
    Host& host = MakeHost();
    host.Invoke("Tick", 0.1, [&] { log_.push_back("a"); });
    host.Invoke("Tick", 0.1, [&] { log_.push_back("b"); });
    Frames(7);
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b"}));
    host.Invoke("Tick", 0.1, [&] { log_.push_back("c"); });
    host.Invoke("Other", 0.1, [&] { log_.push_back("d"); });
    host.CancelInvoke();
    Frames(10);
    EXPECT_EQ(log_.size(), 2u);
}

// Calls fall due at 1, 2 and 3 seconds, and the extra frame keeps rounding from hiding the third.
// The 120 frames after the destruction would otherwise have added two more.
TEST_F(TimedCallsTest, RepeatingCallRunsEveryPeriodUntilItsOwnerIsDestroyed) {
    Host& host = MakeHost();
    int count = 0;
    host.InvokeRepeating("Spawn", 1.0, 1.0, [&] { ++count; });
    Frames(60 * 3 + 1);  // three seconds
    EXPECT_EQ(count, 3);
    engine().Destroy(host.gameObject());
    Frames(120);
    EXPECT_EQ(count, 3);
}

TEST_F(TimedCallsTest, DelayedCallsSurviveDeactivation) {
    Host& host = MakeHost();
    host.Invoke("Later", 0.05, [&] { log_.push_back("ran"); });
    host.gameObject().SetActive(false);
    Frames(5);
    EXPECT_EQ(log_, std::vector<std::string>{"ran"});
}

// label is taken by value so the suspended coroutine owns its text; log is a reference and must
// outlive the routine.
Routine WaitAndLog(std::vector<std::string>& log, double seconds, std::string label) {
    log.push_back(label + ".begin");
    co_await WaitSeconds{seconds};
    log.push_back(label + ".end");
}

struct FrameCase {
    double dt;
    double wait;
    int framesUntilResume;
};

class RoutineTimingTest : public TimedCallsTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(RoutineTimingTest, WaitSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
    auto [dt, wait, expected] = GetParam();
    Host& host = MakeHost();
    host.StartRoutine(WaitAndLog(log_, wait, "r"));
    ASSERT_EQ(log_, std::vector<std::string>{"r.begin"});  // runs at once up to its first wait
    int frames = 0;
    // The cap turns a routine that never resumes into a failed comparison instead of an endless
    // loop.
    while (log_.size() < 2 && frames < 1000) {
        engine().Step(dt);
        ++frames;
    }
    EXPECT_EQ(frames, expected);
}

// Zero and negative waits still cost one frame. Ten doubles of 0.1 add up to just under 1, yet
// that case expects frame 10, so such rounding must not cost an extra frame.
INSTANTIATE_TEST_SUITE_P(FrameRates, RoutineTimingTest,
                         ::testing::Values(FrameCase{1.0 / 60, 1.0, 60}, FrameCase{1.0 / 30, 1.0, 30},
                                           FrameCase{1.0 / 120, 0.5, 60}, FrameCase{0.1, 1.0, 10},
                                           FrameCase{1.0 / 60, 0.0, 1}, FrameCase{1.0 / 60, -2.0, 1}),
                         [](const auto& info) {
                             // Test names cannot hold a minus sign, hence the word for negative
                             // waits. Rounding keeps a quotient just below 60 from being cut to
                             // 59; the first case becomes dt60fps_wait1000ms.
                             const FrameCase& c = info.param;
                             return "dt" + std::to_string(int(std::lround(1 / c.dt))) + "fps_wait" +
                                    (c.wait < 0 ? std::string("Negative") : std::to_string(int(c.wait * 1000)) + "ms");
                         });

Routine FrameSteps(std::vector<std::string>& log) {
    log.push_back("0");
    co_await NextFrame{};
    log.push_back("1");
    co_await EndOfFrame{};
    log.push_back("end");
}

TEST_F(TimedCallsTest, NextFrameAndEndOfFrameWaits) {
    struct Marker : Component {
        std::vector<std::string>* log;
        void OnLateUpdate() override { log->push_back("late"); }
    };
    Host& host = MakeHost();
    host.gameObject().AddComponent<Marker>().log = &log_;
    Frames(1);
    // Marker logs on late updates too, so the log is emptied before the routine starts.
    log_.clear();
    host.StartRoutine(FrameSteps(log_));
    Frames(1);
    // The 0 comes from StartRoutine itself; the next frame resumes the routine before the late
    // updates and again after them.
    EXPECT_EQ(log_, (std::vector<std::string>{"0", "1", "late", "end"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(TimedCallsTest, RoutinesEndWithTheirOwnerAndOnDeactivation) {
    Host& a = MakeHost("A");
    Host& b = MakeHost("B");
    int ticksA = 0, ticksB = 0;
    a.StartRoutine(Forever(ticksA));
    b.StartRoutine(Forever(ticksB));
    Frames(3);
    // One tick at the start plus one for each of three frames gives 4.
    EXPECT_EQ(ticksA, 4);
    engine().Destroy(a.gameObject());
    b.gameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(ticksA, 4);
    EXPECT_EQ(ticksB, 4);
    b.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(ticksB, 4);  // deactivation ended it for good
    EXPECT_EQ(engine().routines().Count(), 0u);
}

Routine Failing(std::vector<std::string>& log) {
    log.push_back("before");
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

TEST_F(TimedCallsTest, AnExceptionEndsOnlyItsRoutine) {
    Host& host = MakeHost();
    int ticks = 0;
    LogCapture capture;
    host.StartRoutine(Failing(log_));
    host.StartRoutine(Forever(ticks));
    Frames(3);
    EXPECT_TRUE(capture.Contains("routine broke"));
    EXPECT_EQ(ticks, 4);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner.begin");
    co_await WaitSeconds{0.05};
    log.push_back("inner.end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer.begin");
    co_await Inner(log);
    log.push_back("outer.end");
}

TEST_F(TimedCallsTest, AwaitingARoutineRunsItToItsEndFirst) {
    Host& host = MakeHost();
    host.StartRoutine(Outer(log_));
    Frames(10);
    EXPECT_EQ(log_, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.end"}));
}

TEST_F(TimedCallsTest, StopByHandleAndWaitUntil) {
    Host& host = MakeHost();
    int ticks = 0;
    bool open = false;
    RoutineHandle loop = host.StartRoutine(Forever(ticks));
    // The lambda captures nothing because the lambda object dies at the end of this statement
    // while its coroutine lives on. The gate and the log go in as parameters, which the coroutine
    // keeps; the variables they refer to belong to the test and its fixture.
    host.StartRoutine([](bool& gate, std::vector<std::string>& log) -> Routine {
        co_await WaitUntil{[&gate] { return gate; }};
        log.push_back("opened");
    }(open, log_));
    Frames(2);
    host.StopRoutine(loop);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(log_.empty());
    open = true;
    Frames(1);
    EXPECT_EQ(log_, std::vector<std::string>{"opened"});
}

}  // namespace
