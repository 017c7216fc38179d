#include "tween_fixture.h"

namespace {

TEST_F(TweenTest, AppendedTweensPlayOneAfterAnotherFromWhereTheLastLeftOff) {
  // The slingshot's wobble shape: turns to -10, 10, 0, each over 0.25 s.
  SceneObject& frame = scene.CreateObject("frame");
  SequenceHandle s = Tween::Sequence();
  s.Append(Tween::LocalRotate(frame, -10, 0.25f).SetEase(Ease::kLinear))
      .Append(Tween::LocalRotate(frame, 10, 0.25f).SetEase(Ease::kLinear))
      .Append(Tween::LocalRotate(frame, 0, 0.25f).SetEase(Ease::kLinear))
      .SetId(4)
      .OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(s.TotalDuration(), 0.75f);
  EXPECT_EQ(Tween::ActiveCount(), 1);  // the sequence; its tweens are its own

  // Halfway through the first turn, from 0 to -10, so -5. The later checks also fall on the middle
  // of a turn, at 0.375 s and 0.625 s.
  Seconds(0.125f);
  EXPECT_NEAR(frame.LocalRotation(), -5, 1e-4f);
  Seconds(0.25f);
  EXPECT_NEAR(frame.LocalRotation(), 0, 1e-4f);  // halfway from -10 to 10
  Seconds(0.25f);
  EXPECT_NEAR(frame.LocalRotation(), 5, 1e-4f);
  EXPECT_TRUE(log.empty());
  Seconds(0.125f);
  EXPECT_EQ(frame.LocalRotation(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, InsertedTweensAndCallbacksRunAtTheirTimes) {
  float a = 0, b = 0;
  SequenceHandle s = Tween::Sequence();
  s.Append(FloatTween(a, 1, 1).SetEase(Ease::kLinear))
      .Insert(0.5f, FloatTween(b, 2, 0.25f).SetEase(Ease::kLinear))
      .InsertCallback(0.25f, [&] { log.push_back("at 0.25, a=" + std::to_string(a)); })
      .AppendCallback([&] { log.push_back("at end, b=" + std::to_string(b)); })
      .AppendInterval(0.5f)
      .OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(s.TotalDuration(), 1.5f);

  Seconds(0.5f);
  EXPECT_EQ(b, 0);  // its turn has just come
  Seconds(0.125f);
  EXPECT_NEAR(b, 1, 1e-5f);
  Seconds(0.375f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.25, a=" + std::to_string(0.25f), "at end, b=" + std::to_string(2.f)}));
  Seconds(0.375f);  // inside the closing interval
  EXPECT_EQ(log.size(), 2u);
  Seconds(0.125f);
  EXPECT_EQ(log.back(), "done");
}

// The eye cycle of an enemy: callbacks at 1 s and 2 s, a 1 s lead-in given as
// the sequence's delay, repeated without end: they fire at 2, 3, 5, 6, 8, 9.
TEST_F(TweenTest, ASequenceDelayIsALeadInReplayedOnEveryPass) {
  std::vector<float> fired;
  SequenceHandle s = Tween::Sequence();
  s.InsertCallback(1, [&] { fired.push_back(Time::TimeSinceStart()); })
      .InsertCallback(2, [&] { fired.push_back(Time::TimeSinceStart()); })
      .SetDelay(1)
      .SetLoops(-1, LoopType::kRestart);
  // One pass lasts 3 s, the 1 s delay plus a timeline of 2 s, so the first callback fires at 1 + 1
  // = 2 and again at 3 + 1 + 1 = 5.
  Seconds(9.5f);
  EXPECT_EQ(fired, (std::vector<float>{2, 3, 5, 6, 8, 9}));
}

TEST_F(TweenTest, PrependIntervalDelaysEverythingOnTheTimeline) {
  float a = 0;
  SequenceHandle s = Tween::Sequence();
  // The interval is added last but still shifts the tween already there, which now runs from 0.5 s
  // to 1 s.
  s.Append(FloatTween(a, 1, 0.5f).SetEase(Ease::kLinear)).PrependInterval(0.5f);
  Seconds(0.5f);
  EXPECT_EQ(a, 0);
  Seconds(0.25f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ARestartingSequenceReplaysItsTweensFromTheirStartValues) {
  float a = 0;
  int passes = 0;
  SequenceHandle s = Tween::Sequence();
  s.AppendInterval(0.25f)
      .Append(FloatTween(a, 1, 0.25f).SetEase(Ease::kLinear))
      .SetLoops(2, LoopType::kRestart)
      .OnStepComplete([&] { ++passes; });
  // 0.375 s is the 0.25 s lead-in plus half of the tween.
  Seconds(0.375f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_EQ(passes, 0);
  Seconds(0.25f);  // the second pass's lead-in: back at the start value
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(a, 0);
  Seconds(0.25f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  Seconds(0.125f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(passes, 2);
}

TEST_F(TweenTest, ABackAndForthSequencePlaysItsTimelineBackwards) {
  float a = 0;
  SequenceHandle s = Tween::Sequence();
  s.Append(FloatTween(a, 1, 0.5f).SetEase(Ease::kLinear))
      .AppendCallback(Note("end of timeline"))
      .SetLoops(2, LoopType::kYoyo);
  Seconds(0.5f);
  EXPECT_EQ(a, 1);
  Seconds(0.25f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  Seconds(0.25f);
  EXPECT_EQ(a, 0);
  // Passed forwards, then backwards.
  EXPECT_EQ(log, (std::vector<std::string>{"end of timeline", "end of timeline"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ATweenInASequenceRunsItsOwnCallbacksAndLoops) {
  float a = 0;
  SequenceHandle s = Tween::Sequence();
  s.Append(
       FloatTween(a, 1, 0.25f).SetLoops(2, LoopType::kYoyo).OnStepComplete(Note("pass")).OnComplete(Note("tween done")))
      .OnComplete(Note("sequence done"));
  EXPECT_FLOAT_EQ(s.TotalDuration(), 0.5f);
  Seconds(0.5f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"pass", "pass", "tween done", "sequence done"}));
}

TEST_F(TweenTest, ATweenCannotJoinASequenceTwiceOrAfterItStarted) {
  float a = 0, b = 0;
  TweenHandle ta = FloatTween(a, 1, 0.5f);
  SequenceHandle first = Tween::Sequence();
  first.Append(ta);
  SequenceHandle second = Tween::Sequence();
#ifdef NDEBUG
  second.Append(ta);  // refused: it already belongs to `first`
  EXPECT_FLOAT_EQ(second.TotalDuration(), 0);
  // One frame is enough to start `first`, which closes it to further tweens.
  Frames(1);
  TweenHandle tb = FloatTween(b, 1, 0.5f);
  first.Append(tb);  // refused: `first` has started
  EXPECT_FLOAT_EQ(first.TotalDuration(), 0.5f);
#else
  // Without NDEBUG the refusal ends the process with a message that contains "sequence"; the death
  // test runs the call in a child process, so the test run itself goes on.
  EXPECT_DEATH(second.Append(ta), "sequence");
  (void)b;
#endif
}

}  // namespace
