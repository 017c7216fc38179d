// Tweens whose targets go away. Run in the sanitizer build, these also show
// that nothing touches freed memory.
#include "tween_fixture.h"

namespace {

class Dial : public Component {
 public:
  float value = 0;
};

TEST_F(TweenTest, AnObjectDestroyedMidTweenDropsItsTweensWithoutCallbacks) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& child = scene.CreateObject("child", &a);
  Dial& dial = child.AddComponent<Dial>();
  TweenHandle move = Tween::Move(a, {10, 0, 0}, 1).OnComplete(Note("move done"));
  TweenHandle scale = Tween::Scale(child, 3.f, 1).SetLoops(-1);
  TweenHandle dialTween = Tween::Float([&] { return dial.value; }, [&](float v) { dial.value = v; }, 1, 1)
                              .SetTarget(dial)
                              .OnComplete(Note("dial done"));
  Seconds(0.25f);
  Destroy(a);  // goes at the end of this frame, with its child
  Frames(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(dialTween.IsActive());
  Seconds(2);
  Tween::CompleteAndKillAllExcept({});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ASequenceLosesOnlyTheTweenOfADestroyedObject) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b");
  SequenceHandle s = Tween::Sequence();
  s.Append(Tween::MoveY(a, 5, 0.5f))
      .Insert(0, Tween::MoveY(b, 5, 0.5f))
      .Append(Tween::MoveY(a, 0, 0.5f))
      .OnComplete(Note("done"));
  // Stops halfway through a's first move and b's parallel one. The sequence lasts 1 s and must
  // still complete, though both of a's moves go with the object.
  Seconds(0.25f);
  Destroy(a);
  Seconds(1);
  EXPECT_EQ(b.Position().y, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, ADelayedDestructionKeepsTheTweenUntilTheObjectGoes) {
  SceneObject& a = scene.CreateObject("a");
  TweenHandle move = Tween::MoveX(a, 8, 1).SetEase(Ease::kLinear);
  Destroy(a, 0.5f);
  Seconds(0.375f);
  EXPECT_TRUE(move.IsActive());
  // Linear from 0 to 8, so 0.375 s gives 3. After the next run, 0.625 s in all, the object is gone
  // and the reference a must not be used, so only the handle is checked.
  EXPECT_NEAR(a.Position().x, 3, 1e-5f);
  Seconds(0.25f);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, ATweenLinkedToAnExpiredOwnerIsDroppedBeforeItsSetterRuns) {
  auto owner = std::make_shared<float>(0.f);
  std::weak_ptr<float> weak = owner;
  int writes = 0;
  // Neither callback checks the result of lock, so calling one after the owner has expired would
  // dereference null. The link must be checked before the getter or setter runs.
  TweenHandle h = Tween::Float([weak] { return *weak.lock(); },
                               [weak, &writes](float v) {
                                 *weak.lock() = v;
                                 ++writes;
                               },
                               1, 1)
                      .LinkTo(owner)
                      .OnComplete(Note("done"));
  Frames(2);
  EXPECT_EQ(writes, 2);
  // Drops the last strong reference. The count of writes has to stay at 2 in the next frame.
  owner.reset();
  Frames(1);
  EXPECT_EQ(writes, 2);
  EXPECT_FALSE(h.IsActive());
  Tween::CompleteAndKillAllExcept({});
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, TweensOfAPersistentObjectRunAcrossASceneChange) {
  SceneManager::Register(0, "menu", [](Scene&) {});
  SceneObject& curtain = scene.CreateObject("curtain");
  DontDestroyOnLoad(curtain);
  SceneObject& left = scene.CreateObject("left behind");
  TweenHandle slide = Tween::MoveX(curtain, 4, 1);
  TweenHandle gone = Tween::MoveX(left, 4, 1);
  // Replaces the active scene at once. The object left in the old scene goes with its tween, while
  // the persistent one keeps a tween that is in mid-course.
  runtime.Scenes().LoadNow(0);
  EXPECT_FALSE(gone.IsActive());
  EXPECT_TRUE(slide.IsActive());
  Seconds(1);
  EXPECT_EQ(curtain.Position().x, 4);
}

}  // namespace
