// The cost of the physics layer over bare Box2D: the same world (300 dynamic
// boxes dropped on an edge ground, 20 static triggers among them) stepped
// 1000 times through the engine's frame loop and by Box2D alone. Each is run
// several times, alternating, and the fastest run of each is compared.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/scene/runtime.h"
#include "platform/physics.h"

namespace {

constexpr int kBoxes = 300;
constexpr int kTriggers = 20;
constexpr int kSteps = 1000;
constexpr int kRounds = 5;
constexpr float kBox = 0.5f;
const std::vector<b2Vec2> kGround = {{-30, 2}, {-15, 0}, {0, 0.5f}, {15, 0}, {30, 2}};

b2Vec2 BoxStart(int i) {
  return {static_cast<float>(i % 30) * 0.8f - 12.f, 1.5f + static_cast<float>(i / 30) * 0.7f};
}
b2Vec2 TriggerAt(int i) { return {static_cast<float>(i) * 1.2f - 12.f, 2.5f}; }

using Clock = std::chrono::steady_clock;

double EngineRun(float& checksum) {
  engine::Runtime runtime;
  runtime.AddModule<engine::PhysicsSystem>();
  Scene& scene = runtime.Scenes().Active();
  std::vector<Vec2> ground;
  for (b2Vec2 p : kGround) ground.push_back({p.x, p.y});
  scene.CreateObject("ground").AddComponent<EdgeCollider>(ground);
  for (int i = 0; i < kTriggers; ++i) {
    SceneObject& t = scene.CreateObject("trigger");
    t.SetPosition({TriggerAt(i).x, TriggerAt(i).y, 0});
    t.AddComponent<BoxCollider>(Vec2{0.6f, 3}).SetTrigger(true);
  }
  std::vector<SceneObject*> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    SceneObject& b = scene.CreateObject("box");
    b.SetPosition({BoxStart(i).x, BoxStart(i).y, 0});
    b.AddComponent<Rigidbody>();
    b.AddComponent<BoxCollider>(Vec2{kBox, kBox});
    boxes.push_back(&b);
  }
  auto start = Clock::now();
  runtime.RunFrames(kSteps);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  checksum = 0;
  for (SceneObject* b : boxes) checksum += b->Position().y;
  return seconds;
}

double BareRun(float& checksum) {
  b2World world(b2Vec2(0, -9.81f));
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  for (std::size_t i = 0; i + 1 < kGround.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(kGround[i], kGround[i + 1]);
    ground->CreateFixture(&edge, 0);
  }
  for (int i = 0; i < kTriggers; ++i) {
    b2BodyDef def;
    def.position = TriggerAt(i);
    b2PolygonShape shape;
    shape.SetAsBox(0.3f, 1.5f);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = true;
    world.CreateBody(&def)->CreateFixture(&fd);
  }
  std::vector<b2Body*> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = BoxStart(i);
    def.angularDamping = 0.05f;
    b2PolygonShape shape;
    shape.SetAsBox(kBox / 2, kBox / 2);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1.f / (kBox * kBox);  // 1 kg, as the engine's default mass
    fd.friction = 0.4f;
    b2Body* b = world.CreateBody(&def);
    b->CreateFixture(&fd);
    boxes.push_back(b);
  }
  auto start = Clock::now();
  for (int s = 0; s < kSteps; ++s) world.Step(Physics::kFixedStep, 8, 3);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  checksum = 0;
  for (b2Body* b : boxes) checksum += b->GetPosition().y;
  return seconds;
}

}  // namespace

int main() {
  double engineBest = 1e9, bareBest = 1e9;
  float engineSum = 0, bareSum = 0;
  for (int r = 0; r < kRounds; ++r) {
    bareBest = std::min(bareBest, BareRun(bareSum));
    engineBest = std::min(engineBest, EngineRun(engineSum));
  }
  std::printf("boxes %d, triggers %d, steps %d, best of %d runs\n", kBoxes, kTriggers, kSteps, kRounds);
  std::printf("engine: %.3f ms total, %.1f us per step (mean box height %.3f)\n", engineBest * 1e3,
              engineBest * 1e6 / kSteps, engineSum / kBoxes);
  std::printf("bare:   %.3f ms total, %.1f us per step (mean box height %.3f)\n", bareBest * 1e3,
              bareBest * 1e6 / kSteps, bareSum / kBoxes);
  std::printf("overhead ratio: %.3f\n", engineBest / bareBest);
  return 0;
}
