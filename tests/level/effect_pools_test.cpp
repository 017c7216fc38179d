// The effect pools: queue rotation, the sprite a burst is given, the scatter
// objects' push and clearing, and the frame animation.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "platform/particles.h"

namespace level_test {
namespace {

// Each spawn takes the object at the front of the queue and puts it at the back. With three
// objects, the fourth spawn comes round to the first one again, although it is still active, and
// moves it from (1, 1) to (4, 4).
TEST_F(LevelBuilderTest, SpawningRotatesThePoolAndTakesOverTheOldest) {
  UseLevels({MakeLevel({})});
  // Set before CreateMatch, because the pools are built there from these sizes.
  so->objectPoolingParticulas[0].size = 3;
  CreateMatch();
  // A copy, since spawning reorders the pool itself; it keeps the starting order to compare
  // against.
  const std::deque<SceneObject*> start = so->poolP[0];
  ASSERT_EQ(start.size(), 3u);
  for (const SceneObject* o : start) EXPECT_FALSE(o->ActiveSelf());

  const Vec2 at[4] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
  std::vector<SceneObject*> taken;
  for (const Vec2& p : at) {
    so->SpawnParticulas(p, 0);
    // Read right after its spawn, while the object just used is still at the back.
    taken.push_back(so->poolP[0].back());
  }
  EXPECT_EQ(taken, (std::vector<SceneObject*>{start[0], start[1], start[2], start[0]}));
  ExpectNear(start[0]->Position(), {4, 4, 0}, "object 1 moved to the fourth spawn");
  ExpectNear(start[1]->Position(), {2, 2, 0}, "object 2");
  EXPECT_EQ(so->poolP[0], (std::deque<SceneObject*>{start[1], start[2], start[0]}));
  for (const SceneObject* o : start) EXPECT_TRUE(o->ActiveSelf());
  // Pools are made once: spawning created nothing.
  EXPECT_EQ(so->poolP.size(), so->objectPoolingParticulas.size());
}

TEST_F(LevelBuilderTest, BurstsShowTheSpriteTheyAreSpawnedWith) {
  UseLevels({MakeLevel({})});
  CreateMatch();
  const SpriteRef debris = AssetRegistry::Get().Sprite("fragmento_vidrio");
  // Without this check, a missing sprite could let the comparison below pass between two invalid
  // references.
  ASSERT_TRUE(debris.IsValid());
  so->SpawnParticulasBloques({5, -2}, debris);
  so->SpawnParticulasPersonajes({-3, 1}, 3);

  struct Case {
    int tag;
    SpriteRef sprite;
    // The second burst was asked for by character index 3, so its sprite is expected from that
    // character's record.
    Vec3 at;
  } cases[] = {
      {1, debris, {5, -2, 0}},
      {2, content().contenedorDatos.personajes[3].spriteExplosion, {-3, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pool " + std::to_string(c.tag));
    SceneObject* o = so->poolP[c.tag].back();
    EXPECT_TRUE(o->ActiveSelf());
    ExpectNear(o->Position(), c.at, "burst");
    auto* emitter = o->GetComponentInChildren<ParticleEmitter>(true);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->SheetSprite(0), c.sprite);
    EXPECT_GT(emitter->ParticleCount(), 0);  // activation played it
  }
}

TEST_F(LevelBuilderTest, ScatterObjectsArePushedAndClearedInPlace) {
  UseLevels({MakeLevel({})});
  // Four objects for two spawns leave two unused, so the rotation shows and the clearing also
  // meets objects that were never active.
  so->objectPoolingParticulas[4].size = 4;
  CreateMatch();
  const std::deque<SceneObject*> start = so->poolP[4];
  so->SpawnHabilidad3({1, 2, 0}, 5);
  so->SpawnHabilidad3({3, 4, 0}, -2);
  auto* body = start[0]->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Velocity times mass gives back the impulse, so the expected push of 30 along x and 5 along y
  // holds for any mass. No frame runs in between that could change the velocity.
  EXPECT_NEAR(body->Velocity().x * body->Mass(), 30, 1e-3f);
  EXPECT_NEAR(body->Velocity().y * body->Mass(), 5, 1e-3f);
  ExpectNear(start[1]->Position(), {3, 4, 0}, "second scatter object");

  const std::deque<SceneObject*> before = so->poolP[4];
  ASSERT_EQ(before, (std::deque<SceneObject*>{start[2], start[3], start[0], start[1]}));
  so->DesactivarBananas();
  // Clearing only deactivates; the queue keeps its order, so the next spawn still takes start[2].
  EXPECT_EQ(so->poolP[4], before);
  for (const SceneObject* o : start) EXPECT_FALSE(o->ActiveSelf());
}

// With a level builder of its own: the frame animation needs no content.
class FrameAnimationTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    rt_ = engine::MakeHeadlessRuntime();
    for (const char* name : {"f0", "f1", "f2"}) frames_.push_back(AssetRegistry::Get().AddSprite({name, "", {}, {}}));
  }
  void TearDown() override {
    rt_.runtime.reset();
    AssetRegistry::Get().Clear();
  }
  void RunTo(double t) {
    while (Time::TimeSinceStart() - t0_ < t - 1e-5) rt_->RunFrame();
  }
  engine::HeadlessRuntime rt_;
  std::vector<SpriteRef> frames_;
  double t0_ = 0;
};

// Three frames of 0.1 s: frame 0 at once, 1 at 0.1 s, 2 at 0.2 s, the end at
// 0.3 s with frame 2 left shown; the same when the renderer's object is
// deactivated right after the start.
TEST_P(FrameAnimationTest, ShowsEachFrameForItsTimeAndKeepsTheLast) {
  const bool deactivate = GetParam();
  FondosSo animation;
  animation.fondos = frames_;
  animation.velociadExplosion = 0.1f;
  // Unequal channels, so a tint left at a plain default or with swapped channels is seen.
  animation.colorSprites = {1, 0.5f, 0.25f, 1};
  SceneObject& object = SceneManager::ActiveScene().CreateObject("Explosion");
  auto& renderer = object.AddComponent<SpriteRenderer>();

  t0_ = Time::TimeSinceStart();
  animation.Explosiones(renderer);
  if (deactivate) object.SetActive(false);
  // No frame has run yet, so the first sprite and the tint must be set within the call itself.
  EXPECT_EQ(renderer.Sprite(), frames_[0]);
  EXPECT_EQ(renderer.Color(), animation.colorSprites);
  EXPECT_EQ(Routines::RunningCount(), 1);

  // Each change is checked one frame before and one frame after it is due, which leaves the exact
  // frame open.
  RunTo(0.1 - kFrame);
  EXPECT_EQ(renderer.Sprite(), frames_[0]);
  RunTo(0.1 + kFrame);
  EXPECT_EQ(renderer.Sprite(), frames_[1]);
  RunTo(0.2 - kFrame);
  EXPECT_EQ(renderer.Sprite(), frames_[1]);
  RunTo(0.2 + kFrame);
  EXPECT_EQ(renderer.Sprite(), frames_[2]);
  RunTo(0.3 - kFrame);
  // The last sprite stays shown, so only the routine count tells when the animation ends.
  EXPECT_EQ(Routines::RunningCount(), 1);
  RunTo(0.3 + kFrame);
  EXPECT_EQ(Routines::RunningCount(), 0);
  EXPECT_EQ(renderer.Sprite(), frames_[2]);
}

INSTANTIATE_TEST_SUITE_P(ActiveOrNot, FrameAnimationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DeactivatedAfterTheStart" : "StaysActive"; });

}  // namespace
}  // namespace level_test
