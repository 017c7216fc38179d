#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_runtime.h"
#include "engine/input/input_system.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/routine.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {

using engine::InputEvent;
using Log = std::vector<std::string>;

// Logs the first touch's phase every frame it is there.
class TouchLog : public Component {
 public:
  explicit TouchLog(Log& log) : log_(log) {}

 protected:
  void OnFrame() override {
    if (Input::TouchCount() == 0) return;
    static const char* kNames[] = {"began", "moved", "stationary", "ended"};
    log_.push_back(std::to_string(Time::FrameCount()) + " " + kNames[static_cast<int>(Input::GetTouch(0).phase)]);
  }

 private:
  Log& log_;
};

// Follows the pointer while dragged; logs every hook with its world point.
class Draggable : public Component {
 public:
  explicit Draggable(Log& log) : log_(log) {}

 protected:
  void OnTap(const PointerEvent& e) override { Add("tap", e); }
  void OnDragStart(const PointerEvent& e) override { Add("start", e); }
  void OnDrag(const PointerEvent& e) override {
    // Logged before the object moves, so the entry holds the pointer's own point whatever the move
    // does.
    Add("drag", e);
    if (e.worldPosition) Object().SetPosition({*e.worldPosition, 0});
  }
  void OnDragEnd(const PointerEvent& e) override { Add("end", e); }

 private:
  void Add(const char* what, const PointerEvent& e) {
    log_.push_back(what);
    // Each log entry gets a point, which keeps the two lists in step; a missing world position is
    // stored as -999, far outside the scenes used here.
    points.push_back(e.worldPosition.value_or(Vec2{-999, -999}));
  }
  Log& log_;

 public:
  std::vector<Vec2> points;
};

// Adds the camera that `ScreenOf` and the pointer's world points depend on. It stands at z -10,
// back from the z 0 plane where the tests put their objects, and needs an active scene to be
// created in.
SceneObject& MainCamera() {
  SceneObject& o = SceneManager::ActiveScene().CreateObject("camera");
  o.SetTag("MainCamera");
  o.SetPosition({0, 0, -10});
  o.AddComponent<Camera>();
  return o;
}

// Turns a point of the z 0 plane into pixels, so a script can aim at an object without a fixed
// screen scale. `MainCamera()` has to have run first, because the result of `Camera::Main()` is
// used unchecked.
Vec2 ScreenOf(Vec2 world) { return Camera::Main()->WorldToScreenPoint({world, 0}).xy(); }

TEST(HeadlessRuntime, ScriptEventsArriveAtTheirFrameOrOnTheClock) {
  Log log;
  engine::HeadlessOptions options;
  options.script.AtFrame(3, InputEvent::TouchDown(0, {10, 10})).AtTime(0.5, InputEvent::TouchUp(0, {10, 10}));
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime(std::move(options));
  SceneManager::ActiveScene().CreateObject("log").AddComponent<TouchLog>(log);
  // The clock runs on while game time is held.
  Time::SetTimeScale(0);
  rt->RunFrames(31);
  EXPECT_EQ(log.front(), "3 began");
  EXPECT_EQ(log[1], "4 stationary");
  EXPECT_EQ(log.back(), "30 ended");
  EXPECT_EQ(log.size(), 28u);
  EXPECT_TRUE(rt.Script().Done());
}

TEST(HeadlessRuntime, DragThroughTheMainCameraMovesAnObject) {
  Log log;
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  MainCamera();
  SceneObject& box = SceneManager::ActiveScene().CreateObject("box");
  box.SetPosition({1, 2, 0});
  box.AddComponent<BoxCollider>(Vec2{1, 1});
  auto& drag = box.AddComponent<Draggable>(log);
  rt->RunFrame();  // the camera is in place

  Vec2 from = ScreenOf({1, 2}), to = ScreenOf({4, -1});
  // Finger 5 presses on the next frame, moves in 4 steps and lets go, which takes 1 + 4 + 1 = 6
  // frames. The start hook shares a frame with the first drag step, so six entries come out
  // although the press itself logs nothing.
  rt.Script().Drag(rt->Time().frameCount + 1, 5, from, to, 4);
  rt->RunFrames(6);
  EXPECT_EQ(log, (Log{"start", "drag", "drag", "drag", "drag", "end"}));
  ASSERT_EQ(drag.points.size(), 6u);
  EXPECT_NEAR(drag.points.back().x, 4, 1e-3);
  EXPECT_NEAR(drag.points.back().y, -1, 1e-3);
  EXPECT_NEAR(box.Position().x, 4, 1e-3);
  EXPECT_NEAR(box.Position().y, -1, 1e-3);
}

TEST(HeadlessRuntime, PressOnAWidgetRunsItAndMissesTheSceneBehind) {
  Log log;
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  MainCamera();
  SceneObject& box = SceneManager::ActiveScene().CreateObject("box");
  box.AddComponent<BoxCollider>(Vec2{20, 20});  // under the whole screen
  box.AddComponent<Draggable>(log);
  // A button over the left half of the screen.
  SceneObject& canvas = SceneManager::ActiveScene().CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& button = SceneManager::ActiveScene().CreateObject("button", &canvas);
  auto& rect = button.AddComponent<RectTransform>();
  // Anchors from 0 to 0.5 across and 0 to 1 up, with no size added to them, stretch the button
  // over exactly the left half of its canvas.
  rect.SetAnchors({0, 0}, {0.5f, 1});
  rect.SetSizeDelta({0, 0});
  button.AddComponent<Image>();
  int clicks = 0;
  button.AddComponent<Button>().AddListener([&] { ++clicks; });
  rt->RunFrame();

  // The first tap lands on the button and the second beyond its right edge. The box lies under
  // both points, so a single "tap" in the log proves that the button kept the first press from it.
  rt.Script().Tap(2, 0, {400, 500}).Tap(4, 1, {1500, 500});
  rt->RunFrames(5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (Log{"tap"}));
}

struct MatchRun {
  std::vector<Vec2> trace;  // every body's position every 10 frames
  int balls = 0;
  int kicks = 0;
  int boosts = 0;
};

// Half a second after a launch the ball gets a lift.
TimedRoutine BoostLater(Rigidbody* ball, int* boosts) {
  // Resumes in a later frame, so both pointers must still be valid then: the balls are not
  // destroyed during the match, and the counter belongs to the caller's result.
  co_await Wait(0.5f);
  ball->SetVelocity(ball->Velocity() + Vec2{0, 3});
  ++*boosts;
}

// Flings balls at a stack of boxes with scripted drags and a tap.
MatchRun RunScriptedMatch(bool withScript) {
  MatchRun run;
  engine::HeadlessOptions options;
  // Drags of the launcher by frame, and a tap on a block by the clock.
  if (withScript)
    options.script.Drag(20, 0, {560, 540}, {300, 400}, 12)
        .MouseDrag(90, {560, 540}, {350, 620}, 8)
        .AtTime(0.2, InputEvent::TouchDown(2, {1521, 245}))
        .AtTime(0.25, InputEvent::TouchUp(2, {1521, 245}));
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime(std::move(options));
  Scene& scene = SceneManager::ActiveScene();
  MainCamera();

  SceneObject& ground = scene.CreateObject("ground");
  ground.AddComponent<EdgeCollider>(std::vector<Vec2>{{-20, -4}, {20, -4}});
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    SceneObject& b = scene.CreateObject("block");
    // Two columns and three rows, counted from the bottom; `i / 2` is an integer division. Block 3
    // sits at (7.1, -2.35). The spacing is a little over the box size, so no two blocks overlap at
    // the start.
    b.SetPosition({6 + (i % 2) * 1.1f, -3.4f + (i / 2) * 1.05f, 0});
    b.AddComponent<BoxCollider>(Vec2{1, 1});
    bodies.push_back(&b.AddComponent<Rigidbody>());
  }

  // The launcher: a kinematic handle that follows drags; on release a ball
  // flies from it opposite to the pull. A tap on anything kicks it up.
  struct Launcher : Component {
    Vec2 anchor{-4, 0};
    std::vector<Rigidbody*>* bodies = nullptr;
    int* boosts = nullptr;
    void OnDrag(const PointerEvent& e) override {
      if (e.worldPosition) Object().SetPosition({*e.worldPosition, 0});
    }
    void OnDragEnd(const PointerEvent&) override {
      // The pull points from the handle back to its anchor. A handle dragged to (-6, -1) gives a
      // pull of (2, 1) and a ball speed of (12, 6), up and to the right, towards the blocks.
      Vec2 pull = anchor - Object().Position().xy();
      SceneObject& ball = Object().GetScene().CreateObject("ball");
      ball.SetPosition(Object().Position());
      ball.AddComponent<CircleCollider>(0.3f);
      Rigidbody& rb = ball.AddComponent<Rigidbody>();
      rb.SetBullet(true);
      rb.SetVelocity(pull * 6.f);
      bodies->push_back(&rb);
      // The routine is started on the launcher, not on the ball.
      StartRoutine(BoostLater(&rb, boosts));
      // Back to the anchor, so that the second scripted drag, which presses at the same screen
      // point, finds the handle there again.
      Object().SetPosition({anchor, 0});
    }
  };
  struct Kick : Component {
    int* kicks = nullptr;
    void OnTap(const PointerEvent&) override {
      ++*kicks;
      Object().GetComponent<Rigidbody>()->SetVelocity({0, 8});
    }
  };
  SceneObject& launcher = scene.CreateObject("launcher");
  launcher.SetPosition({-4, 0, 0});
  launcher.AddComponent<CircleCollider>(0.6f);
  launcher.AddComponent<Rigidbody>().SetBodyType(BodyType::Kinematic);
  auto& launch = launcher.AddComponent<Launcher>();
  launch.bodies = &bodies;
  launch.boosts = &run.boosts;
  // Only the six blocks are in the list at this point. Balls launched later get no `Kick`, so
  // `kicks` counts taps on blocks alone.
  for (Rigidbody* b : bodies) b->Object().AddComponent<Kick>().kicks = &run.kicks;

  rt->RunFrame();
  // The launcher's screen point, to check the script's press lands on it.
  Vec2 handle = ScreenOf({-4, 0});
  // The script's pixels are fixed numbers, so the slack of 40 allows for rounding; the press still
  // has to fall within the handle's circle of radius 0.6.
  EXPECT_NEAR(handle.x, 560, 40);
  EXPECT_NEAR(handle.y, 540, 40);

  for (int frame = 0; frame < 300; ++frame) {
    rt->RunFrame();
    // Samples frames 0, 10, up to 290, which makes 30 rounds. A round grows from 6 to 8 positions
    // as balls are launched, always with the blocks first.
    if (frame % 10 == 0)
      for (Rigidbody* b : bodies) run.trace.push_back(b->Object().Position().xy());
  }
  run.balls = static_cast<int>(bodies.size()) - 6;
  return run;
}

TEST(HeadlessRuntime, TheSameScriptGivesTheSameRun) {
  MatchRun first = RunScriptedMatch(true);
  MatchRun second = RunScriptedMatch(true);
  EXPECT_EQ(first.balls, 2);
  EXPECT_EQ(first.kicks, 1);
  EXPECT_EQ(first.boosts, 2);
  // Stops the test on unequal lengths, since the loop below uses one index for both traces.
  ASSERT_EQ(first.trace.size(), second.trace.size());
  for (std::size_t i = 0; i < first.trace.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(first.trace[i].x, second.trace[i].x);  // bit for bit
    EXPECT_EQ(first.trace[i].y, second.trace[i].y);
  }
  // Without the script the blocks end elsewhere: the input made the run.
  MatchRun still = RunScriptedMatch(false);
  EXPECT_EQ(still.balls, 0);
  ASSERT_GE(still.trace.size(), 6u);
  bool differs = false;
  // Compares the blocks in the last round of each run. Without balls that round is the final 6
  // entries; with two balls it is the final 8, of which the first 6 are the blocks.
  for (std::size_t i = 0; i < 6; ++i)
    differs |= !(still.trace[still.trace.size() - 6 + i] == first.trace[first.trace.size() - 8 + i]);
  EXPECT_TRUE(differs);
}

TEST(HeadlessRuntime, RecordsEverySoundAskedFor) {
  ClipRef pop = AssetRegistry::Get().AddClip({"test pop", "synth:pop", {}, {}});
  engine::HeadlessOptions options;
  options.script.Tap(4, 0, {960, 540}).Tap(9, 0, {960, 540});
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime(std::move(options));
  MainCamera();
  struct PopOnTap : Component {
    ClipRef clip;
    // Looks the source up at the moment of the tap, so the object must carry an `AudioSource`.
    void OnTap(const PointerEvent&) override { Object().GetComponent<AudioSource>()->PlayOneShot(clip); }
  };
  SceneObject& thing = SceneManager::ActiveScene().CreateObject("thing");
  thing.AddComponent<CircleCollider>(1.f);
  thing.AddComponent<AudioSource>();
  thing.AddComponent<PopOnTap>().clip = pop;
  rt->RunFrames(12);
  // The same clip played twice gives two records, in the order they were asked for.
  ASSERT_EQ(rt.Sounds().size(), 2u);
  EXPECT_EQ(rt.Sounds()[0].clip, "test pop");
  EXPECT_EQ(rt.Sounds()[0].sourceName, "thing");
  EXPECT_EQ(rt.Sounds()[0].frame, 5);  // tapped on the release
  EXPECT_EQ(rt.Sounds()[1].frame, 10);
}

TEST(HeadlessRuntime, QuitEndsTheRun) {
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  EXPECT_TRUE(rt->GetBackend().KeepRunning());
  // The request reaches the backend at once; no frame has to run in between.
  Application::Quit();
  EXPECT_FALSE(rt->GetBackend().KeepRunning());
}

}  // namespace
