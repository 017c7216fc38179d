// Stepping: fixed steps from scaled time with a cap, the script mode, and
// reproducible runs.
#include "physics_fixture.h"

#include "platform/time.h"

namespace {

class VariableBackend : public engine::Backend {
 public:
  float frame = 1.f / 60.f;
  float NextFrameTime() override { return frame; }
};

TEST(PhysicsStepping, StepsFollowScaledTimeUpToFivePerFrame) {
  auto backend = std::make_unique<VariableBackend>();
  VariableBackend& clock = *backend;
  engine::Runtime runtime(std::move(backend));
  auto& physics = runtime.AddModule<engine::PhysicsSystem>();

  struct Case {
    float frame;
    float timeScale;
    int frames;
    int steps;
  };
  const Case cases[] = {
      {1.f / 60.f, 1, 60, 60},  // one step per frame, none lost to rounding
      {1.f / 30.f, 1, 10, 20}, {1.f / 120.f, 1, 10, 5}, {1.f / 60.f, 0.5f, 10, 5}, {1.f / 60.f, 0, 10, 0},  // paused
      {1.0f, 1, 2, 10},  // a slow frame takes 5 steps and drops the rest
  };
  for (const Case& c : cases) {
    clock.frame = c.frame;
    Time::SetTimeScale(c.timeScale);
    int before = physics.StepCount();
    runtime.RunFrames(c.frames);
    EXPECT_EQ(physics.StepCount() - before, c.steps) << c.frame << " x" << c.timeScale;
  }
}

TEST(PhysicsStepping, PerFrameModeStepsOncePerFrameByTheFramesTime) {
  auto backend = std::make_unique<VariableBackend>();
  VariableBackend& clock = *backend;
  engine::Runtime runtime(std::move(backend));
  auto& physics = runtime.AddModule<engine::PhysicsSystem>();
  Physics::SetSimulationMode(SimulationMode::PerFrame);
  SceneObject& ball = runtime.Scenes().Active().CreateObject("ball");
  auto& body = ball.AddComponent<Rigidbody>();
  ball.AddComponent<CircleCollider>(0.5f);
  Physics::SetGravity({0, 0});
  body.SetVelocity({3, 0});

  // Frames of any length are one step each and cover the frame's time.
  clock.frame = 1.f / 30.f;
  runtime.RunFrames(3);
  clock.frame = 1.f / 144.f;
  runtime.RunFrames(2);
  EXPECT_EQ(physics.StepCount(), 5);
  EXPECT_NEAR(ball.Position().x, 3 * (3.f / 30.f + 2.f / 144.f), 1e-4f);

  // A held frame holds the world; a very long frame is cut to 1/20 s.
  Time::SetTimeScale(0);
  runtime.RunFrames(4);
  EXPECT_EQ(physics.StepCount(), 5);
  Time::SetTimeScale(1);
  const float before = ball.Position().x;
  clock.frame = 1;
  runtime.RunFrame();
  EXPECT_NEAR(ball.Position().x - before, 3 * Physics::kMaxPerFrameStep, 1e-4f);
}

TEST_F(PhysicsTest, ScriptModeHoldsTheWorldStill) {
  Ground();
  SceneObject& box = Box("box", {0, 5});
  auto& log = box.AddComponent<Listener>();
  Body(box).SetVelocity({2, 0});
  Physics::SetSimulationMode(SimulationMode::Script);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  Frames(120);
  EXPECT_EQ(box.Position().xy(), (Vec2{0, 5}));
  EXPECT_EQ(physics.StepCount(), 0);
  // Game code may still place things; the body waits with them.
  box.SetPosition({1, 0.5f, 0});
  Frames(10);
  EXPECT_TRUE(log.contacts.empty());
  EXPECT_EQ(Body(box).Velocity(), (Vec2{2, 0}));

  Physics::SetSimulationMode(SimulationMode::Fixed);
  Frames(1);
  EXPECT_EQ(physics.StepCount(), 1);
  EXPECT_EQ(log.contacts.size(), 1u);
}

// A pile of spinning boxes and circles tumbling onto an uneven ground.
std::vector<float> RunPile() {
  engine::Runtime runtime;
  runtime.AddModule<engine::PhysicsSystem>();
  Scene& scene = runtime.Scenes().Active();
  scene.CreateObject("ground").AddComponent<EdgeCollider>(
      std::vector<Vec2>{{-20, 3}, {-5, 0}, {0, 0.5f}, {5, 0}, {20, 4}});
  for (int i = 0; i < 40; ++i) {
    SceneObject& o = scene.CreateObject("p" + std::to_string(i));
    o.SetPosition({static_cast<float>(i % 7) * 0.9f - 3, 2.f + static_cast<float>(i / 7) * 1.1f, 0});
    o.SetRotation(static_cast<float>(i * 17));
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetAngularVelocity(static_cast<float>(i * 10 - 200));
    if (i % 3 == 0)
      o.AddComponent<CircleCollider>(0.4f);
    else
      o.AddComponent<BoxCollider>(Vec2{0.8f, 0.5f});
  }
  runtime.RunFrames(240);
  std::vector<float> out;
  for (const auto& o : scene.Objects()) {
    out.push_back(o->Position().x);
    out.push_back(o->Position().y);
    out.push_back(o->Rotation());
  }
  return out;
}

TEST(PhysicsDeterminism, IdenticalRunsGiveIdenticalPositions) {
  const std::vector<float> first = RunPile();
  const std::vector<float> second = RunPile();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "value " << i;
  // The pile did move (a run that does nothing would also repeat).
  EXPECT_NE(first[4], 2.f);
}

}  // namespace
