/*
 * Moves a frame pacer along a made-up clock at several refresh intervals and counts the frames it
 * reports as due.
 */
#include "platform/system/loop.h"

#include <gtest/gtest.h>

namespace tupsanor {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, RunsSixtyFramesASecondAtAnyDisplayRateAndForgetsALongStall) {
  for (const auto refresh : {4ms, 7ms, 17ms, 50ms}) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    int frames = 0;
    for (; now.time_since_epoch() < 10s; now += refresh) frames += pacer.TakeDueFrames(now);
    EXPECT_NEAR(frames, 600, 3);
    // Five seconds would owe 300 frames; 4 come back, and 17 ms later just 1, so the rest were
    // dropped.
    EXPECT_EQ(pacer.TakeDueFrames(now + 5s), 4);
    EXPECT_EQ(pacer.TakeDueFrames(now + 5s + 17ms), 1);
  }
}

}  // namespace
}  // namespace tupsanor
