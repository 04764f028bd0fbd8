/*
 * Adds frame durations in seconds and checks the count, mean and percentiles read back, including
 * the zeros given before anything is added.
 */
#include <gtest/gtest.h>

#include "platform/FrameTimings.h"

using platform::FrameTimings;

namespace {

TEST(FrameTimingsTest, NothingMeasuredReadsZero) {
    FrameTimings timings;
    EXPECT_EQ(timings.Count(), 0u);
    EXPECT_EQ(timings.Mean(), 0);
    EXPECT_EQ(timings.Percentile(0.99), 0);
}

TEST(FrameTimingsTest, NinetyNinthPercentileIsTheNearestRankOfTheSlowFrames) {
    FrameTimings timings;
    // 198 frames of 10 ms and two slow ones: the 99th percentile is the first slow frame's rank.
    for (int i = 0; i < 198; ++i) timings.Add(0.010);
    timings.Add(0.050);
    timings.Add(0.030);
    EXPECT_EQ(timings.Count(), 200u);
    // Sorted, rank 0.99 * 200 = 198 is still a 10 ms frame; 0.995 gives rank 199, the 30 ms one,
    // although it was added last.
    EXPECT_DOUBLE_EQ(timings.Percentile(0.99), 0.010);
    EXPECT_DOUBLE_EQ(timings.Percentile(0.995), 0.030);
    EXPECT_DOUBLE_EQ(timings.Percentile(1.0), 0.050);
    EXPECT_NEAR(timings.Mean(), (198 * 0.010 + 0.080) / 200, 1e-12);
}

TEST(FrameTimingsTest, FewSamplesGiveTheSlowestForHighPercentiles) {
    FrameTimings timings;
    timings.Add(0.020);
    timings.Add(0.010);
    timings.Add(0.040);
    EXPECT_DOUBLE_EQ(timings.Percentile(0.99), 0.040);
    // 0.5 * 3 = 1.5 rounds up to rank 2, which is 20 ms once sorted.
    EXPECT_DOUBLE_EQ(timings.Percentile(0.5), 0.020);
}

}  // namespace
