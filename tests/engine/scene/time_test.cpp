#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/runtime.h"
#include "platform/time.h"

namespace {

TEST(Time, ScaleHoldsGameTimeButNotUnscaledTime) {
  engine::Runtime runtime(std::make_unique<engine::FixedStepBackend>(0.02f));
  runtime.RunFrames(5);
  EXPECT_NEAR(Time::TimeSinceStart(), 0.1f, 1e-5f);
  Time::SetTimeScale(0);
  runtime.RunFrames(5);
  EXPECT_NEAR(Time::TimeSinceStart(), 0.1f, 1e-5f);
  EXPECT_EQ(Time::DeltaTime(), 0.f);
  EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 0.2f, 1e-5f);
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::TimeScale(), 0.f);
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndHonoursMaxSpeed) {
  const float inf = std::numeric_limits<float>::infinity();
  float v = 0, x = 0;
  float previous = x;
  for (int i = 0; i < 120; ++i) {
    x = SmoothDamp(x, 10, v, 0.3f, inf, 1 / 60.f);
    ASSERT_LE(x, 10.f) << "no overshoot at frame " << i;
    ASSERT_GE(x, previous) << "monotonic at frame " << i;
    previous = x;
  }
  EXPECT_NEAR(x, 10, 0.01f);

  // A critically damped spring covers about 59% of the way in one smooth time
  // (1 - (1 + 2)e^-2, to the accuracy of the approximation).
  v = 0;
  x = 0;
  for (int i = 0; i < 30; ++i) x = SmoothDamp(x, 1, v, 0.5f, inf, 1 / 60.f);
  EXPECT_NEAR(x, 1 - 3 * std::exp(-2.f), 0.01f);

  // The speed cap limits how far one step goes.
  v = 0;
  x = SmoothDamp(0, 100, v, 0.1f, 5, 1 / 60.f);
  EXPECT_LE(x, 5 * 0.1f + 1e-4f);

  // No time passed, nothing moves.
  v = 3;
  EXPECT_EQ(SmoothDamp(2, 8, v, 0.2f, inf, 0), 2.f);
}

}  // namespace
