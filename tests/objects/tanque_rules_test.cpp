// Explosive tanks in play: the impact threshold, the explosion's timeline,
// the spin's path that leaves the tank armed, the bounds, a blast that
// starts alike every time, and what the blast does to its neighbours.
#include <algorithm>
#include <cmath>

#include "objects_fixture.h"

namespace {

class TanqueRulesTest : public ObjectsTest {
 protected:
  // A tank placed at `at`, held still (gravity 0) so that only the events a
  // test delivers reach it.
  TanqueExplosivo& Armed(Vec3 at = {0, 0, 0}) {
    TanqueExplosivo& t = Pool<TanqueExplosivo>(2, group);
    Place(t, at, 0);
    t.rb->SetGravityScale(0);
    return t;
  }
  static bool Exploding(const TanqueExplosivo& t) {
    return !t.boxCollider2D->Enabled() && t.collider2d->Enabled() && t.pointEffector2D->Enabled() &&
           t.rb->IsKinematic() && t.spriteOjosExplosion->Enabled();
  }
  // The blast circle's radius in the world.
  static float BlastRadius(const TanqueExplosivo& t) {
    return t.collider2d->Radius() * t.collider2d->Object().LossyScale().x;
  }
};

struct ImpactCase {
  const char* name;
  float v2;
  bool explodes;
};
void PrintTo(const ImpactCase& c, std::ostream* os) { *os << c.name; }

class TanqueImpactTest : public TanqueRulesTest, public ::testing::WithParamInterface<ImpactCase> {};

// Set off by an impact, the tank disarms: its blink ends and a second hard
// impact does nothing.
TEST_P(TanqueImpactTest, GoesOffAboveTwoAndAHalfOnce) {
  const ImpactCase c = GetParam();
  TanqueExplosivo& t = Armed();
  t.Object().SetRotation(20);
  Hit(t, SquaredSpeed(c.v2));
  EXPECT_EQ(Exploding(t), c.explodes);
  EXPECT_EQ(t.cambioSprite, !c.explodes);
  EXPECT_EQ(t.secuencia.IsActive(), !c.explodes);
  EXPECT_EQ(EffectCount(2), c.explodes ? 1 : 0);
  if (!c.explodes) return;
  EXPECT_EQ(t.collider2d->Radius(), 0.f);
  EXPECT_EQ(t.Object().Rotation(), 0.f);
  EXPECT_EQ(t.Object().LocalScale(), (Vec3{0.3f, 0.3f, 1}));
  EXPECT_EQ(t.spriteRenderer->Sprite(), t.spritesAnim->fondos.front());
  Hit(t, {10, 0});
  EXPECT_EQ(EffectCount(2), 1) << "disarmed";
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TanqueImpactTest,
                         ::testing::Values(ImpactCase{"AtTwoAndAHalf", 2.5f, false},
                                           ImpactCase{"AboveTwoAndAHalf", 2.5001f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The blast grows to radius 2 by 0.5 s; flash and tank reach 1.2 by 0.7 s
// and are faded by 0.8 s, when the tank leaves play.
TEST_F(TanqueRulesTest, TheExplosionGrowsFadesAndLeavesPlayAtPointEight) {
  TanqueExplosivo& t = Armed();
  t.Tanque();
  const float t0 = Now();
  RunTo(t0, 0.5f);
  EXPECT_FLOAT_EQ(t.collider2d->Radius(), 2);
  EXPECT_NEAR(t.spriteOjosExplosion->Alpha(), 1, 0.02f);
  RunTo(t0, 0.7f);
  EXPECT_NEAR(t.Object().LocalScale().x, 1.2f, 1e-4f);
  EXPECT_NEAR(t.spriteOjosExplosion->Object().LocalScale().x, 1.2f, 1e-4f);
  EXPECT_TRUE(t.Object().ActiveSelf());
  RunTo(t0, 0.8f + 1.f / 60);
  EXPECT_FALSE(t.Object().ActiveSelf());
  EXPECT_EQ(t.spriteOjosExplosion->Alpha(), 0.f);
  EXPECT_EQ(t.Object().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(t.spriteRenderer->Sprite(), t.spritesAnim->spriteDefault);
  EXPECT_FALSE(t.collider2d->Enabled());
  EXPECT_FALSE(t.pointEffector2D->Enabled());
}

// The spin sets the tank off and leaves it armed: the blink goes on, and a
// second overlap, or then an impact, starts the explosion over, the flash
// from its resting scale and the blast from radius 0.
TEST_F(TanqueRulesTest, TheSpinLeavesTheTankArmedForAnotherExplosion) {
  TanqueExplosivo& t = Armed();
  const Vec3 rest = t.spriteOjosExplosion->Object().LocalScale();
  Collider& spin = TagOnly("Habilidad4");
  Enter(t, spin);
  ASSERT_TRUE(Exploding(t));
  EXPECT_TRUE(t.cambioSprite);
  EXPECT_TRUE(t.secuencia.IsActive());
  const float t0 = Now();
  RunTo(t0, 0.4f);
  const float firstRadius = BlastRadius(t);

  Enter(t, spin);
  const float t1 = Now();
  EXPECT_EQ(EffectCount(2), 2);
  EXPECT_EQ(t.collider2d->Radius(), 0.f);
  EXPECT_EQ(t.spriteOjosExplosion->Object().LocalScale(), rest);
  EXPECT_EQ(t.spriteOjosExplosion->Alpha(), 1.f);
  RunTo(t1, 0.4f);
  EXPECT_FLOAT_EQ(BlastRadius(t), firstRadius);
  RunTo(t1, 0.7f);
  EXPECT_TRUE(t.Object().ActiveSelf()) << "the first explosion's end does not cut the second";
  RunTo(t1, 0.8f + 1.f / 60);
  EXPECT_FALSE(t.Object().ActiveSelf());

  // Still armed when placed again after a rebuild, and still blinking
  // until then: the blink shows the resting sprite 1.5 s into its cycle.
  EXPECT_TRUE(t.secuencia.IsActive());
  Place(t, {0, 0, 0}, 0);
  t.rb->SetGravityScale(0);
  Hit(t, {3, 0});
  EXPECT_TRUE(Exploding(t));
  EXPECT_EQ(EffectCount(2), 3);
}

// The spin, flying slowly through a tank that stands on the floor, sets it
// off and leaves it armed; its blast, meeting the spin in turn, sets it off
// again (each time it grows back into the passing spin).
TEST_F(TanqueRulesTest, TheSpinFlyingThroughSetsTheTankOffAndLeavesItArmed) {
  Floor(-0.5f);
  TanqueExplosivo& t = Pool<TanqueExplosivo>(2, group);
  Place(t, {0, 0.01f, 0}, 0);
  RunSeconds(0.2f);
  Stand spin = Character({-2, 0.2f, 0}, BodyType::Kinematic, "Habilidad4", 0.6f);
  spin.col->SetEnabled(false);
  spin.rb->SetVelocity({3, 0});
  rt->RunUntil([&] { return EffectCount(2) > 0; }, 120);
  EXPECT_TRUE(Exploding(t));
  EXPECT_TRUE(t.cambioSprite);
  EXPECT_TRUE(t.secuencia.IsActive());
  RunSeconds(2);
  EXPECT_GE(EffectCount(2), 2);
  EXPECT_FALSE(t.Object().ActiveSelf());
}

// Every explosion starts alike: the blast circle's world size and the
// flash's scale at the same moment of two explosions, with the tank left
// and placed again between them, are the same.
TEST_F(TanqueRulesTest, EveryExplosionStartsFromTheSameSize) {
  TanqueExplosivo& t = Armed();
  ASSERT_NE(&t.collider2d->Object(), &t.spriteOjosExplosion->Object());
  float radius[2], flash[2], flashAtStart[2];
  for (int i = 0; i < 2; ++i) {
    Hit(t, {3, 0});
    flashAtStart[i] = t.spriteOjosExplosion->Object().LocalScale().x;
    const float t0 = Now();
    RunTo(t0, 0.25f);
    radius[i] = BlastRadius(t);
    flash[i] = t.spriteOjosExplosion->Object().LocalScale().x;
    RunTo(t0, 1);
    ASSERT_FALSE(t.Object().ActiveSelf());
    t.Salida();
    Place(t, {0, 0, 0}, 0);
    t.rb->SetGravityScale(0);
  }
  EXPECT_GT(radius[0], 0.5f);
  EXPECT_FLOAT_EQ(radius[1], radius[0]);
  EXPECT_FLOAT_EQ(flash[1], flash[0]);
  EXPECT_FLOAT_EQ(flashAtStart[1], flashAtStart[0]);
  EXPECT_LT(flashAtStart[0], 1.2f);
}

// Through the bounds the tank vanishes: no sound, no blast, no frames.
TEST_F(TanqueRulesTest, TheBoundsTakeTheTankSilently) {
  TanqueExplosivo& t = Armed();
  Enter(t, TagOnly("Limites"));
  EXPECT_FALSE(t.Object().ActiveSelf());
  EXPECT_FALSE(t.collider2d->Enabled());
  EXPECT_FALSE(t.spriteOjosExplosion->Enabled());
  EXPECT_EQ(t.spriteRenderer->Sprite(), t.spritesAnim->spriteDefault);
  EXPECT_TRUE(EffectSounds().empty());
}

// A tank between a free cube on the floor and a locked plank above it goes
// off: the plank is released by the blast's tag and both are thrown clear,
// away from the tank.
TEST_F(TanqueRulesTest, TheBlastReleasesAndThrowsItsNeighbours) {
  Floor(-0.5f);
  TanqueExplosivo& t = Pool<TanqueExplosivo>(2, group);
  Place(t, {0, 0.01f, 0}, 0);
  Bloques& cube = Pool<Bloques>(0, group);
  Place(cube, {{1.2f, 0.01f, 0}, 0, false, 1, false});
  Bloques& plank = Pool<Bloques>(0, group);
  Place(plank, {{-1.5f, 1.2f, 0}, 0, true, 0, false});
  RunSeconds(0.3f);
  t.Tanque();
  RunSeconds(1.5f);
  EXPECT_EQ(plank.rb->GetBodyType(), BodyType::Dynamic) << "released";
  EXPECT_LT(plank.Object().Position().x, -2.f);
  EXPECT_GT(cube.Object().Position().x, 2.f);
}

}  // namespace
