/*
 * Plays the window pop, button press and fade animations of Utils on an engine object and checks
 * scale, alpha, active state and callback. The calls return at once and the animation moves on
 * only as the engine is stepped, so a test starts one, plays some frames and then looks at the
 * result. Twelve steps of 1/60 s make 0.2 s, by which the pops and fades here have ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Utils.h"
#include "support/EngineFixture.h"

using namespace Vexel;

namespace {

class WindowAnimations : public testsupport::EngineFixture {
protected:
    platform::GameObject& window_ = engine().CreateObject("Window");
};

TEST_F(WindowAnimations, PopShowActivatesFirstThenOvershootsAndSettlesAtFullSize) {
    window_.SetActive(false);
    int done = 0;
    Utils::PopShowWindow(window_.transform(), [&] { ++done; });
    EXPECT_TRUE(window_.activeSelf());
    // The start scale is set by the call itself, as no frame has been played yet.
    EXPECT_FLOAT_EQ(window_.transform().localScale.x, 0.6f);
    float largest = 0;
    for (int i = 0; i < 12; ++i) {
        engine().Step(1.0 / 60);
        // The peak is sampled after each step because the overshoot is gone by the last one, where
        // the scale is back at 1.
        largest = std::max(largest, window_.transform().localScale.x);
    }
    EXPECT_GT(largest, 1.0f);  // the back-out ease overshoots
    EXPECT_FLOAT_EQ(window_.transform().localScale.x, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(WindowAnimations, PopHideDeactivatesBeforeTheCallbackRuns) {
    // Starts as true so that a callback that never runs fails the test too.
    bool activeInCallback = true;
    Utils::PopHideWindow(window_.transform(), [&] { activeInCallback = window_.activeSelf(); });
    Frames(12);
    EXPECT_FALSE(activeInCallback);
    EXPECT_FLOAT_EQ(window_.transform().localScale.x, 0.6f);
}

TEST_F(WindowAnimations, ButtonClickPressesAndReleasesThenCallsBack) {
    int done = 0;
    Utils::ButtonClick(window_.transform(), [&] { ++done; });
    Frames(3);
    EXPECT_LT(window_.transform().localScale.x, 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(window_.transform().localScale.x, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(WindowAnimations, FadesTakeTheShieldToTheirEndAlpha) {
    auto& shield = engine().CreateObject("Shield").AddComponent<platform::Image>();
    shield.SetAlpha(0);
    int done = 0;
    Utils::FadeIn(shield, 0.2f, [&] { ++done; });
    Frames(12);
    EXPECT_FLOAT_EQ(shield.alpha(), 0.2f);
    Utils::FadeOut(shield, 0, [&] { ++done; });
    Frames(12);
    EXPECT_FLOAT_EQ(shield.alpha(), 0);
    EXPECT_EQ(done, 2);
}

TEST_F(WindowAnimations, AStoppedSequenceNeverCallsBack) {
    int done = 0;
    auto sequence = Utils::ScaleOut(window_.transform(), [&] { ++done; });
    Frames(3);
    sequence.Kill();
    Frames(12);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(window_.activeSelf());
}

TEST_F(WindowAnimations, AWindowDestroyedMidAnimationEndsItSilently) {
    int done = 0;
    Utils::PopShowWindow(window_.transform(), [&] { ++done; });
    Frames(2);
    engine().Destroy(window_);
    // These frames outlast the animation, so a callback that survived the window would have run by
    // now.
    Frames(12);
    EXPECT_EQ(done, 0);
}

}  // namespace
