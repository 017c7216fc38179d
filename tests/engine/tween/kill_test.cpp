#include "tween_fixture.h"

namespace {

// A component with a value of its own, as a target.
class Dial : public Component {
 public:
  float value = 0;
};

TEST_F(TweenTest, KillTargetTakesTheObjectsTweensAndThoseOfItsComponents) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b");
  Dial& dial = a.AddComponent<Dial>();
  TweenHandle moveA = Tween::Move(a, {4, 0, 0}, 1);
  TweenHandle dialA = Tween::Float([&] { return dial.value; }, [&](float v) { dial.value = v; }, 1, 1).SetTarget(dial);
  TweenHandle scaleB = Tween::Scale(b, 2.f, 1);
  float free = 0;
  TweenHandle untargeted = FloatTween(free, 1, 1);

  Tween::KillTarget(a);
  EXPECT_FALSE(moveA.IsActive());
  EXPECT_FALSE(dialA.IsActive());
  EXPECT_TRUE(scaleB.IsActive());
  EXPECT_TRUE(untargeted.IsActive());
  Seconds(1);
  EXPECT_EQ(a.Position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(dial.value, 0);
  EXPECT_EQ(b.LocalScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, KillTargetOfAComponentLeavesTheObjectsOtherTweens) {
  SceneObject& a = scene.CreateObject("a");
  Dial& dial = a.AddComponent<Dial>();
  TweenHandle dialA = Tween::Float([&] { return dial.value; }, [&](float v) { dial.value = v; }, 1, 1).SetTarget(dial);
  TweenHandle moveA = Tween::Move(a, {4, 0, 0}, 1);
  Tween::KillTarget(&dial);
  EXPECT_FALSE(dialA.IsActive());
  EXPECT_TRUE(moveA.IsActive());
}

TEST_F(TweenTest, KillTargetReachesIntoSequencesWhichPlayOn) {
  SceneObject& a = scene.CreateObject("a");
  float other = 0;
  SequenceHandle s = Tween::Sequence();
  s.Append(Tween::MoveX(a, 5, 0.5f)).Append(FloatTween(other, 1, 0.5f)).OnComplete(Note("done"));
  Seconds(0.25f);
  const float x = a.Position().x;
  // Falls in the middle of the first step, so x stays at its part-way value. The sequence still
  // goes on to its second step and completes within the 1 s that both steps take.
  Tween::KillTarget(a);
  Seconds(0.75f);
  EXPECT_EQ(a.Position().x, x);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, KillIdTakesOnlyThatIdAndNeverRunsCallbacks) {
  float a = 0, b = 0, c = 0;
  FloatTween(a, 1, 1).SetId(7).OnComplete(Note("a"));
  // Still waiting in its 5 s delay when the id is killed, so tweens that have not begun must be
  // found as well.
  FloatTween(b, 1, 1).SetId(7).SetDelay(5).OnComplete(Note("b"));
  FloatTween(c, 1, 1).SetId(3).OnComplete(Note("c"));
  Seconds(0.5f);
  Tween::KillId(7);
  const float aAtKill = a;
  Seconds(1);
  EXPECT_EQ(a, aAtKill);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(TweenTest, ACallbackMayKillOtherTweensOrItselfDuringTheUpdate) {
  float first = 0, later = 0, earlier = 0, self = 0;
  TweenHandle earlierTween = FloatTween(earlier, 1, 2);
  TweenHandle laterTween;
  // Completes in the first frame and kills a tween updated after it and
  // one updated before it in the same pass.
  FloatTween(first, 1, 0.125f).OnComplete([&] {
    laterTween.Kill();
    earlierTween.Kill();
  });
  laterTween = FloatTween(later, 1, 1);
  TweenHandle selfTween;
  selfTween = FloatTween(self, 1, 0.125f)
                  .SetLoops(3)
                  .OnStepComplete([&] {
                    log.push_back("pass");
                    selfTween.Kill();
                  })
                  .OnComplete(Note("self completed"));

  Frames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(later, 0);  // killed before its turn in this frame
  EXPECT_GT(earlier, 0);
  const float earlierAtKill = earlier;
  Frames(8);
  EXPECT_EQ(earlier, earlierAtKill);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"pass"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ACallbackThatCompletesItsOwnTweenEndsItOnce) {
  float value = 0;
  TweenHandle h;
  h = FloatTween(value, 1, 0.25f)
          .SetLoops(4)
          .OnStepComplete([&] {
            log.push_back("pass");
            h.Complete();
          })
          .OnComplete(Note("done"));
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"pass", "pass", "pass", "pass", "done"}));
  Frames(4);
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(TweenTest, ATweenStartedInsideTheTweenPhaseWaitsForTheNextFrame) {
  float a = 0, b = 0;
  FloatTween(a, 1, 0.125f).OnComplete([&] { FloatTween(b, 1, 0.25f).SetEase(Ease::kLinear); });
  Frames(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // The new tween gets its first 0.125 s of 0.25 s in this frame, hence 0.5. Had it joined the
  // pass that created it, it would already have moved in the frame before.
  Frames(1);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
  float a = 0, b = 0;
  TweenHandle old = FloatTween(a, 1, 0.125f);
  Frames(2);  // completed, then reclaimed
  EXPECT_FALSE(old.IsActive());
  TweenHandle fresh = FloatTween(b, 1, 1).SetId(2);
  EXPECT_EQ(fresh.index, old.index);  // the slot came back
  // Both setters must be ignored. If they reached the new tween its id would be 9, and endless
  // loops would make its total duration negative.
  old.SetId(9).SetLoops(-1);
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_EQ(fresh.Id(), 2);
  EXPECT_GT(fresh.TotalDuration(), 0);
}

TEST(TweenHandleTest, AHandleOutlivingItsRuntimeDoesNothing) {
  TweenHandle kept;
  // Kept outside the inner block because the getters and setters capture them by reference.
  float a = 0, b = 0;
  {
    engine::Runtime runtime;
    runtime.AddModule<engine::TweenSystem>();
    kept = Tween::Float([&] { return a; }, [&](float v) { a = v; }, 1, 1);
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Kill();
  engine::Runtime runtime;
  runtime.AddModule<engine::TweenSystem>();
  TweenHandle next = Tween::Float([&] { return b; }, [&](float v) { b = v; }, 1, 1);
  // The new runtime may hand out the same slot again, so the old handle must not be able to kill
  // its first tween.
  kept.Kill();
  EXPECT_TRUE(next.IsActive());
}

TEST_F(TweenTest, ManyTweensBeyondTheReservedCapacityAllFinish) {
  Tween::SetCapacity(4, 1);
  // Sized before the loop, because each tween goes on writing to its element and a reallocation
  // would leave it pointing at freed memory.
  std::vector<float> values(700, 0);
  for (std::size_t i = 0; i < values.size(); ++i)
    FloatTween(values[i], static_cast<float>(i), 0.25f + 0.125f * (i % 3));
  EXPECT_EQ(Tween::ActiveCount(), 700);
  Seconds(0.5f);
  for (std::size_t i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], static_cast<float>(i)) << i;
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace

namespace {

// Starts a tween from its first per-frame step.
class Starter : public Component {
 public:
  float value = 0;
  bool started = false;

 protected:
  void OnFrame() override {
    // OnFrame runs again in later frames; without this guard each of them would start another
    // tween.
    if (started) return;
    started = true;
    Tween::Float([this] { return value; }, [this](float v) { value = v; }, 1, 0.5f)
        .SetEase(Ease::kLinear)
        .SetTarget(*this);
  }
};

TEST_F(TweenTest, ATweenMadeInAPerFrameStepAdvancesInThatFramesTweenPhase) {
  Starter& s = scene.CreateObject("starter").AddComponent<Starter>();
  // The per-frame step comes before the tween phase, so the tween gets 0.125 s of its 0.5 s in the
  // frame that made it, which is 0.25 of the way.
  Frames(1);
  EXPECT_NEAR(s.value, 0.25f, 1e-5f);
}

}  // namespace
