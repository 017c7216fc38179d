#include "tween_fixture.h"

namespace {

TEST_F(TweenTest, TheSweepCompletesWithEndValuesInPlaceAndSparesKeptIds) {
  float slide = 0, pending = 5, kept = 0, pulse = 1;
  FloatTween(slide, 100, 1).OnComplete([&] { log.push_back("slide at " + std::to_string(slide)); });
  FloatTween(pending, -150, 0.2f).SetDelay(2).OnComplete(Note("pending done"));
  TweenHandle bar = FloatTween(kept, 107.5f, 1).SetId(3).OnComplete(Note("bar done"));
  TweenHandle endless = FloatTween(pulse, 1.2f, 1).SetLoops(-1, LoopType::kYoyo).OnComplete(Note("pulse done"));
  Seconds(0.25f);
  const float pulseAtSweep = pulse;
  const float barAtSweep = kept;

  Tween::CompleteAndKillAllExcept({0, 1, 3, 4});
  EXPECT_EQ(slide, 100);
  EXPECT_EQ(pending, -150);        // a tween still in its delay is completed as well
  EXPECT_EQ(pulse, pulseAtSweep);  // endless: killed where it stood
  EXPECT_EQ(log, (std::vector<std::string>{"slide at " + std::to_string(100.f), "pending done"}));
  EXPECT_FALSE(endless.IsActive());
  EXPECT_TRUE(bar.IsActive());
  EXPECT_EQ(kept, barAtSweep);  // a kept tween is neither completed nor moved
  EXPECT_EQ(Tween::ActiveCount(), 1);

  Seconds(1);
  EXPECT_EQ(kept, 107.5f);
  EXPECT_EQ(log.back(), "bar done");
}

TEST_F(TweenTest, TheSweepCompletesASequenceWithItsCallbacks) {
  float a = 0, b = 0;
  SequenceHandle s = Tween::Sequence();
  s.Append(FloatTween(a, 1, 1)).AppendCallback(Note("middle")).Append(FloatTween(b, 2, 1)).OnComplete(Note("done"));
  Seconds(0.25f);
  Tween::CompleteAndKillAllExcept({3, 4});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "done"}));
  EXPECT_FALSE(s.IsActive());
}

// A completion callback that starts another tween, as when a panel's slide
// ends and starts the next step: that tween is swept too, so the chain ends
// at its final state; one that carries a kept id runs on.
TEST_F(TweenTest, TweensStartedByCompletionCallbacksDuringTheSweepAreSweptToo) {
  float panel = 0, next = 0, last = 0, bar = 0;
  FloatTween(panel, -150, 0.75f).OnComplete([&] {
    log.push_back("panel in");
    FloatTween(next, 800, 0.5f).OnComplete([&] {
      log.push_back("next done");
      FloatTween(last, 1, 0.5f).SetLoops(-1).OnComplete(Note("last done"));
    });
    FloatTween(bar, -150, 0.2f).SetId(3).OnComplete(Note("bar done"));
  });
  Seconds(0.25f);
  Tween::CompleteAndKillAllExcept({0, 1, 3, 4});
  EXPECT_EQ(panel, -150);
  EXPECT_EQ(next, 800);
  EXPECT_EQ(last, 0);  // endless, started by the chain: killed, not completed
  EXPECT_EQ(bar, 0);   // kept: not completed
  EXPECT_EQ(log, (std::vector<std::string>{"panel in", "next done"}));
  EXPECT_EQ(Tween::ActiveCount(), 1);
  Seconds(0.25f);
  EXPECT_EQ(bar, -150);
}

TEST_F(TweenTest, ASweepEndsEvenWhenACallbackRestartsItsTweenForEver) {
  float value = 0;
  int restarts = 0;
  std::function<void()> again = [&] {
    ++restarts;
    FloatTween(value, 1, 0.5f).OnComplete(again);
  };
  FloatTween(value, 1, 0.5f).OnComplete(again);
  Tween::CompleteAndKillAllExcept({});
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_GT(restarts, 0);
  const int atSweep = restarts;
  Seconds(2);
  EXPECT_EQ(restarts, atSweep);
}

TEST_F(TweenTest, ASweepStartedFromACallbackLeavesTheRunningTweenAlone) {
  float a = 0, b = 0;
  // `a` finishes first in the frame and asks for the sweep from its
  // completion callback (a restart pressed on the last frame of a slide).
  FloatTween(a, 1, 0.125f).OnComplete([&] {
    log.push_back("a done");
    Tween::CompleteAndKillAllExcept({});
  });
  FloatTween(b, 2, 1).OnComplete(Note("b done"));
  Frames(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a done", "b done"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
