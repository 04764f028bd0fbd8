/*
 * Feeds a pacer with stretches of elapsed real time and checks how many fixed frames it answers
 * for each. Unspent time carries over between calls, so the results depend on the order of the
 * inputs and each test needs a fresh pacer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/FramePacer.h"

using platform::FramePacer;

namespace {

constexpr double Frame = 1.0 / 60;

std::vector<int> Feed(FramePacer& pacer, const std::vector<double>& elapsed) {
    std::vector<int> frames;
    for (double seconds : elapsed) frames.push_back(pacer.Advance(seconds));
    return frames;
}

TEST(FramePacerTest, RunsOneFixedFramePerFrameOfRealTimeAndCarriesTheRest) {
    FramePacer pacer(Frame, 4);
    EXPECT_EQ(Feed(pacer, {Frame, Frame, Frame / 2, Frame / 2, Frame * 1.5, Frame / 2}),
              (std::vector<int>{1, 1, 0, 1, 1, 1}));
}

TEST(FramePacerTest, AFastDisplayRunsAFrameEveryOtherUpdate) {
    FramePacer pacer(Frame, 4);
    EXPECT_EQ(Feed(pacer, {1.0 / 120, 1.0 / 120, 1.0 / 120, 1.0 / 120}), (std::vector<int>{0, 1, 0, 1}));
}

TEST(FramePacerTest, AStallCatchesUpAtMostFourFramesAndDropsTheRest) {
    FramePacer pacer(Frame, 4);
    // Ten frames of stall are cut to four and the other six forgotten, so the next single frame
    // yields one, not four again.
    EXPECT_EQ(Feed(pacer, {Frame * 3, Frame * 10, Frame}), (std::vector<int>{3, 4, 1}));
}

TEST(FramePacerTest, ResetForgetsTimeNotYetSpent) {
    FramePacer pacer(Frame, 4);
    EXPECT_EQ(pacer.Advance(Frame * 0.9), 0);
    pacer.Reset();
    // Had the 0.9 been kept, this would make 1.1 frames and yield one.
    EXPECT_EQ(pacer.Advance(Frame * 0.2), 0);
}

TEST(FramePacerTest, TimeGoingBackwardsIsIgnored) {
    FramePacer pacer(Frame, 4);
    EXPECT_EQ(Feed(pacer, {-1.0, Frame}), (std::vector<int>{0, 1}));
}

}  // namespace
