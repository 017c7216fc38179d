/*
 * Checks how a float tween's value moves over time under easings, an authored curve, a delay, a
 * fixed start and the global time scale. A test starts a tween on a local variable, advances the
 * fixture's clock with Seconds or Frames, then compares. Values on the way are compared with a
 * tolerance, end values exactly.
 */
#include <cmath>

#include "case_name.h"
#include "tween_fixture.h"

namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float expectedAtHalf;  // the fraction of the way done halfway through
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EaseCase.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseTest : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// Awkward end points, so that recomputing the end (from + (to - from) * 1)
// instead of writing it would be caught by the exact comparison.
TEST_P(EaseTest, FollowsItsShapeAndEndsExactlyOnTheEndValue) {
  const EaseCase c = GetParam();
  float value = 3;
  const float to = 0.7f;  // 3 + (0.7 - 3) * 1 is not 0.7 in floats
  bool completed = false;
  // The check inside the callback shows that the end value is written before completion is
  // reported.
  FloatTween(value, to, 1.f).SetEase(c.ease).OnComplete([&] {
    EXPECT_EQ(value, to);
    completed = true;
  });
  Seconds(0.5f);
  // The way from 3 to 0.7 is -2.3, so out_quad at 0.75 should stand at 3 - 1.725 = 1.275.
  EXPECT_NEAR(value, 3 - 2.3f * c.expectedAtHalf, 1e-5f);
  Seconds(0.5f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(value, to);
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTest,
                         ::testing::Values(EaseCase{"default_is_out_quad", Ease::kDefault, 0.75f},
                                           EaseCase{"out_quad", Ease::kOutQuad, 0.75f},
                                           EaseCase{"linear", Ease::kLinear, 0.5f},
                                           EaseCase{"in_quad", Ease::kInQuad, 0.25f},
                                           EaseCase{"in_out_quad", Ease::kInOutQuad, 0.5f}),
                         PrintedName());

TEST_F(TweenTest, AnAuthoredCurveDecidesTheWayButTheEndIsExact) {
  // A curve that overshoots to 1.5 halfway and comes back to 1.
  AnimationCurve overshoot;
  overshoot.keys = {{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}};
  float value = 2;
  FloatTween(value, 4, 1).SetEase(overshoot);
  Seconds(0.5f);
  EXPECT_NEAR(value, 5, 1e-5f);  // 2 + 2 * 1.5
  Seconds(0.25f);
  EXPECT_NEAR(value, 2 + 2 * overshoot.Evaluate(0.75f), 1e-5f);
  Seconds(0.25f);
  EXPECT_EQ(value, 4);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float value = 0;
  FloatTween(value, 10, 1).SetDelay(0.5f).SetEase(Ease::kLinear);
  Seconds(0.25f);
  EXPECT_EQ(value, 0);  // still waiting
  value = 6;            // moved by someone else before the tween starts
  // A quarter second finishes the delay and the other half second is half the tween, giving 6 + 4
  // * 0.5 = 8. A start value read at creation would give 5.
  Seconds(0.25f + 0.5f);
  EXPECT_NEAR(value, 8, 1e-5f);  // halfway from 6 to 10
  Seconds(0.5f);
  EXPECT_EQ(value, 10);
}

// The variable's own 9 must be ignored: 0 to 1.5 is 0.75 halfway, where starting from 9 would give
// 5.25.
TEST_F(TweenTest, SetFromFixesTheStartValue) {
  float value = 9;
  FloatTween(value, 1.5f, 1).SetFrom(0.f).SetEase(Ease::kLinear);
  Seconds(0.5f);
  EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsEveryTweenEvenOfZeroDuration) {
  float a = 0, b = 0;
  FloatTween(a, 1, 1).SetEase(Ease::kLinear);
  bool instantDone = false;
  FloatTween(b, 3, 0).OnComplete([&] { instantDone = true; });
  Seconds(0.25f);
  const float held = a;
  EXPECT_TRUE(instantDone);
  instantDone = false;
  // Created just before the pause. With no duration it could finish on any update, even one that
  // advances by zero time, so it shows that a paused clock holds it too.
  FloatTween(b, 5, 0).OnComplete([&] { instantDone = true; });

  Time::SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(a, held);
  EXPECT_FALSE(instantDone);
  EXPECT_EQ(b, 3);

  Time::SetTimeScale(1);
  // The pause adds nothing to the elapsed time: 0.25 s before and 0.25 s after it put a at 0.5.
  Seconds(0.25f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_TRUE(instantDone);
  EXPECT_EQ(b, 5);
}

TEST_F(TweenTest, HalfTimeScaleHalvesTheSpeed) {
  float value = 0;
  FloatTween(value, 1, 1).SetEase(Ease::kLinear);
  Time::SetTimeScale(0.5f);
  Seconds(1);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
}

}  // namespace
