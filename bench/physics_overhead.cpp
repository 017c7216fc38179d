// The cost of the physics layer over bare Box2D: one world (300 dynamic boxes
// dropped on an edge ground, 20 static triggers among them) made once through
// the engine's components and once by Box2D calls alone, body for body as the
// engine makes it, then stepped 1000 times: through the engine's frame loop,
// and by b2World::Step.
//
// Order: first both worlds are built side by side and compared (world
// settings, every body in creation order with its settings, mass and
// fixtures); then each is run several times, alternating, and every run must
// end in the same state as the others, box for box. Only then are the
// fastest runs compared. A difference ends the program with exit 1 and no
// ratio.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/scene/runtime.h"
#include "physics_overhead_worlds.h"
#include "platform/physics.h"

namespace {

constexpr int kBoxes = 300;
constexpr int kTriggers = 20;
constexpr int kSteps = 1000;      // at most, until every box sleeps
constexpr int kRestSteps = 1000;  // then at rest
constexpr int kRounds = 5;
constexpr float kBox = 0.5f;
constexpr Vec2 kTriggerSize{0.6f, 3};
// How far the two runs may end apart (units, radians).
constexpr double kSameState = 1e-5;
const std::vector<Vec2> kGround = {{-30, 2}, {-15, 0}, {0, 0.5f}, {15, 0}, {30, 2}};

// What the engine gives a world, a body and a collider unless told otherwise
// (engine/physics/physics_system.cpp, platform/rigidbody.h,
// platform/collider.h).
const b2Vec2 kGravity(0, -9.81f);
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMass = 1;
constexpr float kAngularDamping = 0.05f;
constexpr float kFriction = 0.4f;
constexpr float kRestitution = 0;

Vec2 BoxStart(int i) { return {static_cast<float>(i % 30) * 0.8f - 12.f, 1.5f + static_cast<float>(i / 30) * 0.7f}; }
Vec2 TriggerAt(int i) { return {static_cast<float>(i) * 1.2f - 12.f, 2.5f}; }

using Clock = std::chrono::steady_clock;

// ---- the world through the engine ----

void BuildEngineWorld(Scene& scene) {
  scene.CreateObject("ground").AddComponent<EdgeCollider>(kGround);
  // A trigger is made one while its object is inactive: made on an active
  // object and then turned into a trigger, its solid part would be made and
  // unmade first, which leaves Box2D's broad-phase tree in another shape.
  for (int i = 0; i < kTriggers; ++i) {
    SceneObject& t = scene.CreateObject("trigger");
    t.SetActive(false);
    t.SetPosition({TriggerAt(i).x, TriggerAt(i).y, 0});
    t.AddComponent<BoxCollider>(kTriggerSize).SetTrigger(true);
    t.SetActive(true);
  }
  for (int i = 0; i < kBoxes; ++i) {
    SceneObject& b = scene.CreateObject("box");
    b.SetPosition({BoxStart(i).x, BoxStart(i).y, 0});
    b.AddComponent<Rigidbody>();
    b.AddComponent<BoxCollider>(Vec2{kBox, kBox});
  }
}

// ---- the same world by Box2D alone, in the engine's order ----

// A box as the engine's box collider lays out its corners.
b2PolygonShape BoxShape(Vec2 size) {
  const float hx = size.x / 2, hy = size.y / 2;
  const b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  b2PolygonShape shape;
  shape.Set(corners, 4);
  return shape;
}

// Fixtures carry no density: a body's mass is its own, spread over its
// shapes as the engine spreads it.
b2Fixture* AddFixture(b2Body& body, const b2Shape& shape, bool sensor) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 0;
  def.friction = kFriction;
  def.restitution = kRestitution;
  def.isSensor = sensor;
  return body.CreateFixture(&def);
}

void SetEngineMass(b2Body& body, const b2Shape& shape) {
  b2MassData unit;
  shape.ComputeMass(&unit, 1.0f);
  b2MassData mass;
  mass.mass = kMass;
  mass.center = (1.0f / unit.mass) * (unit.mass * unit.center);
  mass.I = unit.I * (kMass / unit.mass);
  body.SetMassData(&mass);
}

// In creation order: the engine's own anchor body for lock joints, the
// ground (one two-sided edge per pair of points, in the points' order) on a
// static body, each trigger on a static body, then each box: a dynamic body
// with the engine's settings, its box, then its mass.
void BuildBareWorld(b2World& world) {
  b2BodyDef anchor;
  world.CreateBody(&anchor);

  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  for (std::size_t i = 0; i + 1 < kGround.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided({kGround[i].x, kGround[i].y}, {kGround[i + 1].x, kGround[i + 1].y});
    AddFixture(*ground, edge, false);
  }

  const b2PolygonShape trigger = BoxShape(kTriggerSize);
  for (int i = 0; i < kTriggers; ++i) {
    b2BodyDef def;
    def.position.Set(TriggerAt(i).x, TriggerAt(i).y);
    AddFixture(*world.CreateBody(&def), trigger, true);
  }

  const b2PolygonShape box = BoxShape({kBox, kBox});
  for (int i = 0; i < kBoxes; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(BoxStart(i).x, BoxStart(i).y);
    def.angularDamping = kAngularDamping;
    b2Body* b = world.CreateBody(&def);
    AddFixture(*b, box, false);
    SetEngineMass(*b, box);
  }
}

// ---- runs ----

// A run is timed in two parts: the steps until every box sleeps (awake),
// found by a first bare run, and kRestSteps more (at rest).
struct Run {
  double awakeSeconds = 0, restSeconds = 0;
  int steps = 0;
  overhead::EndState end;
};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

Run EngineRun(int awakeSteps) {
  engine::Runtime runtime;
  engine::PhysicsSystem& physics = runtime.AddModule<engine::PhysicsSystem>();
  BuildEngineWorld(runtime.Scenes().Active());
  Run run;
  auto start = Clock::now();
  runtime.RunFrames(awakeSteps);
  run.awakeSeconds = Seconds(start);
  start = Clock::now();
  runtime.RunFrames(kRestSteps);
  run.restSeconds = Seconds(start);
  run.steps = physics.StepCount();
  run.end = overhead::EndStateOf(physics.World());
  return run;
}

Run BareRun(int awakeSteps) {
  b2World world(kGravity);
  BuildBareWorld(world);
  Run run;
  auto start = Clock::now();
  for (int s = 0; s < awakeSteps; ++s) world.Step(Physics::kFixedStep, kVelocityIterations, kPositionIterations);
  run.awakeSeconds = Seconds(start);
  start = Clock::now();
  for (int s = 0; s < kRestSteps; ++s) world.Step(Physics::kFixedStep, kVelocityIterations, kPositionIterations);
  run.restSeconds = Seconds(start);
  run.steps = awakeSteps + kRestSteps;
  run.end = overhead::EndStateOf(world);
  return run;
}

// The steps until no box is awake (at most kSteps).
int StepsToSleep() {
  b2World world(kGravity);
  BuildBareWorld(world);
  int s = 0;
  while (s < kSteps && overhead::EndStateOf(world).awake > 0) {
    world.Step(Physics::kFixedStep, kVelocityIterations, kPositionIterations);
    ++s;
  }
  return s;
}

// Both worlds, freshly built, side by side.
std::string BuiltDifference() {
  engine::Runtime runtime;
  engine::PhysicsSystem& physics = runtime.AddModule<engine::PhysicsSystem>();
  BuildEngineWorld(runtime.Scenes().Active());
  b2World bare(kGravity);
  BuildBareWorld(bare);
  return overhead::BuildDifference(physics.World(), bare);
}

void PrintEnd(const char* name, const Run& r) {
  std::printf("%s %d steps, %zu boxes: mean height %.6f, sum of x %.6f, sum of y %.6f, awake %d\n", name, r.steps,
              r.end.positions.size(), r.end.meanHeight, r.end.sumX, r.end.sumY, r.end.awake);
}

}  // namespace

int main() {
  const int awakeSteps = StepsToSleep();
  std::printf("boxes %d, triggers %d, steps %d until every box sleeps and %d at rest, best of %d runs each\n", kBoxes,
              kTriggers, awakeSteps, kRestSteps, kRounds);
  if (const std::string difference = BuiltDifference(); !difference.empty()) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench_physics_overhead: the two worlds are not built alike: %s\n", difference.c_str());
    return 1;
  }
  std::printf("built alike: every body, its settings, mass and fixtures\n");

  std::vector<Run> engine, bare;
  for (int r = 0; r < kRounds; ++r) {
    bare.push_back(BareRun(awakeSteps));
    engine.push_back(EngineRun(awakeSteps));
  }
  PrintEnd("engine:", engine.front());
  PrintEnd("bare:  ", bare.front());
  double gap = 0;
  bool sameSteps = true, sameAwake = true;
  for (const std::vector<Run>* runs : {&engine, &bare})
    for (const Run& run : *runs) {
      gap = std::max(gap, overhead::LargestGap(run.end, engine.front().end));
      sameSteps = sameSteps && run.steps == awakeSteps + kRestSteps;
      sameAwake = sameAwake && run.end.awake == engine.front().end.awake;
    }
  std::printf("largest gap between any two runs, box for box: %.3g (allowed %.0e)\n", gap, kSameState);
  if (!(gap <= kSameState) || !sameSteps || !sameAwake) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench_physics_overhead: the runs do not end in the same state (%s); no ratio\n",
                 !sameSteps   ? "step counts differ"
                 : !sameAwake ? "awake counts differ"
                              : "positions differ");
    return 1;
  }

  auto fastest = [](const std::vector<Run>& runs, double Run::*part) {
    double best = runs.front().*part;
    for (const Run& r : runs) best = std::min(best, r.*part);
    return best;
  };
  const double engineAwake = fastest(engine, &Run::awakeSeconds), bareAwake = fastest(bare, &Run::awakeSeconds);
  const double engineRest = fastest(engine, &Run::restSeconds), bareRest = fastest(bare, &Run::restSeconds);
  std::printf("awake:   engine %.1f us per step, bare %.1f us per step, ratio %.3f (target at most 1.15)\n",
              engineAwake * 1e6 / awakeSteps, bareAwake * 1e6 / awakeSteps, engineAwake / bareAwake);
  std::printf("at rest: engine %.1f us per step, bare %.1f us per step, ratio %.3f (target at most 1.3)\n",
              engineRest * 1e6 / kRestSteps, bareRest * 1e6 / kRestSteps, engineRest / bareRest);
  std::printf("overhead ratio: %.3f\n", (engineAwake + engineRest) / (bareAwake + bareRest));
  return 0;
}
