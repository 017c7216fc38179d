#include "tween_fixture.h"

namespace {

TEST_F(TweenTest, RestartLoopsBeginEachPassFromTheStartValue) {
  float value = 0;
  FloatTween(value, 1, 0.5f)
      .SetEase(Ease::kLinear)
      .SetLoops(3, LoopType::kRestart)
      .OnStepComplete(Note("pass"))
      .OnComplete(Note("done"));
  Seconds(0.25f);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  Seconds(0.375f);  // 0.625 s: an eighth into the second pass
  // The second pass is 0.125 s into its 0.5 s, which is a quarter of the way.
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  EXPECT_EQ(log, (std::vector<std::string>{"pass"}));
  Seconds(0.875f);  // 1.5 s
  EXPECT_EQ(value, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"pass", "pass", "pass", "done"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, BackAndForthLoopsPlayEveryOtherPassBackwards) {
  // A uniform scale pulse: 1 to 1.2 and back, two passes.
  float value = 1;
  FloatTween(value, 1.2f, 0.5f)
      .SetEase(Ease::kLinear)
      .SetLoops(2, LoopType::kYoyo)
      .OnStepComplete([&] { log.push_back("pass at " + std::to_string(value)); })
      .OnComplete(Note("done"));
  Seconds(0.5f);
  EXPECT_EQ(value, 1.2f);
  Seconds(0.25f);
  EXPECT_NEAR(value, 1.1f, 1e-5f);  // on its way back
  Seconds(0.25f);
  EXPECT_EQ(value, 1);  // exactly where it started
  EXPECT_EQ(log,
            (std::vector<std::string>{"pass at " + std::to_string(1.2f), "pass at " + std::to_string(1.f), "done"}));
}

TEST_F(TweenTest, EndlessLoopsRunOnAndCountEveryPass) {
  float value = 0;
  int passes = 0;
  bool completed = false;
  TweenHandle h =
      FloatTween(value, 1, 0.5f).SetLoops(-1, LoopType::kYoyo).OnStepComplete([&] { ++passes; }).OnComplete([&] {
        completed = true;
      });
  EXPECT_LT(h.TotalDuration(), 0);
  Seconds(10);
  EXPECT_EQ(passes, 20);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(h.IsActive());
  h.Complete();  // endless: left as it is
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ALongFrameCrossesSeveralPassesInOrder) {
  float value = 0;
  FloatTween(value, 1, 0.125f)
      .SetLoops(3)
      .OnStepComplete([&] { log.push_back("pass at " + std::to_string(value)); })
      .OnComplete(Note("done"));
  system.TweenPhase(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"pass at " + std::to_string(1.f), "pass at " + std::to_string(1.f),
                                           "pass at " + std::to_string(1.f), "done"}));
}

TEST_F(TweenTest, DelayComesOnceBeforeTheFirstPass) {
  float value = 0;
  TweenHandle h = FloatTween(value, 1, 0.25f).SetDelay(0.5f).SetLoops(2).OnComplete(Note("done"));
  // 0.5 + 2 * 0.25 = 1. A delay before each pass would make it 1.5.
  EXPECT_FLOAT_EQ(h.TotalDuration(), 1.0f);
  Seconds(0.875f);
  EXPECT_TRUE(log.empty());
  Seconds(0.125f);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

}  // namespace
