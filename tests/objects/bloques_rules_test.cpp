// Blocks in play: the impact rule at each of its thresholds, the trigger
// rules, the break and its rewards, a locked block released by a light
// touch, the spin, and a break that several contacts of one step ask for.
#include <algorithm>
#include <cmath>

#include "objects_fixture.h"

namespace {

class BloquesRulesTest : public ObjectsTest {
 protected:
  Bloques& NewBlock() { return Pool<Bloques>(0, group); }
  // A block of type `tipo` standing locked (a kinematic record) at `at`.
  Bloques& Locked(int tipo, Vec3 at = {0, 0, 0}) {
    Bloques& b = NewBlock();
    Place(b, {at, 0, true, tipo, false});
    return b;
  }
  static bool LockedInPlace(const Bloques& b) {
    return b.rb->GetBodyType() == BodyType::Static && b.rb->Constraints() == kFreezeAll && b.rb->GravityScale() == 0;
  }
  static bool Released(const Bloques& b) {
    return b.rb->GetBodyType() == BodyType::Dynamic && b.rb->Constraints() == kFreezeNone && b.rb->GravityScale() == 1;
  }
};

struct ImpactCase {
  const char* name;
  float v2;
  int damage;  // the type's break threshold
  bool breaks, damaged, released, impactSound;
};
void PrintTo(const ImpactCase& c, std::ostream* os) { *os << c.name; }

class BloquesImpactTest : public BloquesRulesTest, public ::testing::WithParamInterface<ImpactCase> {};

// A locked wood plank (break sound 6, impact sound 5) takes one contact.
TEST_P(BloquesImpactTest, ComparesTheSquaredSpeedWithEachThreshold) {
  const ImpactCase c = GetParam();
  BloquesSo tipo = so->contenedorTipoBloques[0];
  tipo.damage = c.damage;
  so->contenedorTipoBloques.push_back(tipo);
  Bloques& b = Locked(static_cast<int>(so->contenedorTipoBloques.size()) - 1);
  const Vec2 v = SquaredSpeed(c.v2);
  ASSERT_EQ(v.SqrLength(), c.v2);

  Hit(b, v);

  EXPECT_EQ(b.Object().ActiveSelf(), !c.breaks);
  EXPECT_EQ(b.spriteRenderer->Enabled(), !c.breaks);
  EXPECT_EQ(gm->score, c.breaks ? 100 : 0);
  EXPECT_EQ(ui->expTemporal, c.breaks ? 5.f : 0.f);
  EXPECT_EQ(ActiveInPool(1), c.breaks ? 1 : 0) << "debris";
  std::vector<int> sounds;
  if (c.breaks) sounds.push_back(tipo.audioexplosion);
  if (c.impactSound) sounds.push_back(tipo.audioImpacto);
  EXPECT_EQ(EffectSounds(), sounds);
  if (c.breaks) return;
  EXPECT_EQ(b.spriteRenderer->Sprite(), c.damaged ? tipo.spriteDamage : tipo.spriteBase);
  EXPECT_EQ(Released(b), c.released);
  EXPECT_EQ(LockedInPlace(b), !c.released);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BloquesImpactTest,
                         ::testing::Values(ImpactCase{"AtDamage", 45, 45, false, true, true, true},
                                           ImpactCase{"AboveDamage", 45.001f, 45, true, false, false, true},
                                           ImpactCase{"AtNine", 9, 45, false, false, true, false},
                                           ImpactCase{"AboveNine", 9.001f, 45, false, true, true, false},
                                           ImpactCase{"AtATenth", 0.1f, 45, false, false, false, false},
                                           ImpactCase{"AboveATenth", 0.1001f, 45, false, false, true, false},
                                           ImpactCase{"BelowFifteen", 14.999f, 45, false, true, true, false},
                                           ImpactCase{"AtFifteen", 15, 45, false, true, true, true},
                                           // With the default threshold of 5 an impact above 9
                                           // has broken the block already.
                                           ImpactCase{"DefaultThresholdNeverDamaged", 9.5f, 5, true, false, false,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TriggerCase {
  const char* name;
  const char* tag;
  float speed2;  // of the block as it meets the trigger
  bool breaks, hidden, released, splash;
  float mass;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class BloquesTriggerTest : public BloquesRulesTest, public ::testing::WithParamInterface<TriggerCase> {};

// A free block with its rotation locked, moving, meets a trigger; a release
// clears that lock.
TEST_P(BloquesTriggerTest, ActsOnTheTagOfTheTrigger) {
  const TriggerCase c = GetParam();
  Bloques& b = NewBlock();
  Place(b, {{2, 3, 0}, 0, false, 0, true});
  b.rb->SetVelocity(SquaredSpeed(c.speed2));
  ASSERT_EQ(b.rb->Velocity().SqrLength(), c.speed2);

  Enter(b, TagOnly(c.tag));

  EXPECT_EQ(b.Object().ActiveSelf(), !c.breaks);
  EXPECT_EQ(b.spriteRenderer->Enabled(), !(c.breaks || c.hidden));
  EXPECT_EQ(gm->score, c.breaks ? 100 : 0);
  EXPECT_EQ(ActiveInPool(1), c.breaks ? 1 : 0) << "debris";
  EXPECT_EQ(ActiveInPool(0), c.splash ? 1 : 0) << "splash";
  if (c.splash) {
    EXPECT_EQ(so->poolP.at(0).back()->Position().xy(), (Vec2{2, 3}));
  }
  EXPECT_EQ(EffectCount(4), c.splash ? 1 : 0);
  if (c.breaks || c.hidden) {
    EXPECT_FALSE(b.boxCollider->Enabled());
    EXPECT_EQ(b.rb->GravityScale(), 0.f);
    return;
  }
  EXPECT_TRUE(b.boxCollider->Enabled());
  EXPECT_EQ(b.rb->Constraints(), c.released ? kFreezeNone : kFreezeRotation);
  EXPECT_FLOAT_EQ(b.rb->Mass(), c.mass);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, BloquesTriggerTest,
    ::testing::Values(TriggerCase{"Limites", "Limites", 4, false, true, false, false, 1.5f},
                      TriggerCase{"WaterAt25", "Water", 25, false, false, true, true, 1},
                      TriggerCase{"WaterBelow25", "Water", 24.99f, false, false, false, false, 1},
                      TriggerCase{"Explosiones", "Explosiones", 0, false, false, true, false, 1.5f},
                      TriggerCase{"SpinAtRest", "Habilidad4", 0, true, false, false, false, 1.5f},
                      TriggerCase{"Explosion", "Habilidad5", 30, false, false, false, false, 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A block that left through the bounds gives nothing, and at the rebuild
// it shows no debris.
TEST_F(BloquesRulesTest, ABlockOutOfBoundsGivesNoPointsAndNoDebris) {
  TaggedTrigger("Limites", {0, -6, 0}, {20, 4});
  Bloques& b = NewBlock();
  Place(b, {{0, 0, 0}, 0, false, 1, false});
  RunSeconds(1.2f);
  EXPECT_FALSE(b.spriteRenderer->Enabled());
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_FALSE(b.boxCollider->Enabled());
  const Vec3 at = b.Object().Position();
  RunSeconds(0.5f);
  EXPECT_EQ(b.Object().Position(), at) << "stopped where it met the bounds";
  b.Salida();
  EXPECT_EQ(ActiveInPool(1), 0);
  EXPECT_EQ(gm->score, 0);
  EXPECT_EQ(ui->expTemporal, 0.f);
}

// A ball settles onto a locked cube from 4 cm above (a squared speed near
// 0.8): the cube is released, keeps its base sprite and falls; set
// spinning, it turns.
TEST_F(BloquesRulesTest, ALightTouchReleasesALockedBlockWithItsRotationFree) {
  Floor(-1.6f);
  Bloques& b = Locked(1);
  Stand ball = Character({0, 1.04f, 0}, BodyType::Dynamic);
  RunSeconds(0.3f);
  EXPECT_TRUE(Released(b));
  EXPECT_EQ(b.spriteRenderer->Sprite(), so->contenedorTipoBloques[1].spriteBase);
  EXPECT_LT(b.Object().Position().y, -0.1f) << "it falls";
  b.rb->SetAngularVelocity(180);
  RunSeconds(0.1f);
  EXPECT_GT(std::fabs(b.Object().Rotation()), 10.f) << "and may turn";
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_TRUE(ball.object->ActiveSelf());
  EXPECT_EQ(gm->score, 0);
}

// The spin goes slowly through a locked plank, a cube and an enemy resting
// on the floor: the blocks break, each once, and the enemy dies. A
// character's ordinary effect collider going as slowly through another
// enemy leaves it alive.
TEST_F(BloquesRulesTest, TheSpinBreaksBlocksAndKillsEnemiesWhateverTheirSpeed) {
  gm->sumarPuntos = 26000;
  Floor(-0.5f);
  Bloques& locked = Locked(0, {0, 2, 0});
  Bloques& resting = NewBlock();
  Place(resting, {{3, 0.01f, 0}, 0, false, 1, false});
  Enemy& enemy = Pool<Enemy>(1, nullptr);
  Place(enemy, {5, -0.14f, 0}, 0);
  Enemy& spared = Pool<Enemy>(1, nullptr);
  Place(spared, {5, 6 - 0.14f, 0}, 0);
  Floor(5.5f);
  RunSeconds(0.5f);
  ASSERT_TRUE(resting.Object().ActiveSelf());
  ASSERT_TRUE(enemy.boxCollider2D->Enabled());
  Stand spin = Character({-3, 1, 0}, BodyType::Kinematic, "Habilidad4", 0.8f);
  spin.col->SetEnabled(false);
  spin.rb->SetVelocity({2, 0});
  Stand ordinary = Character({-3, 6.3f, 0}, BodyType::Kinematic, "Explosiones", 0.8f);
  ordinary.col->SetEnabled(false);
  ordinary.rb->SetVelocity({2, 0});
  RunSeconds(5);
  EXPECT_FALSE(locked.Object().ActiveSelf());
  EXPECT_FALSE(resting.Object().ActiveSelf());
  EXPECT_FALSE(enemy.boxCollider2D->Enabled());
  EXPECT_TRUE(spared.boxCollider2D->Enabled());
  EXPECT_GT(ordinary.object->Position().x, 6.f) << "it went past the spared enemy";
  EXPECT_EQ(gm->score, 200 + 26000);
  EXPECT_EQ(ui->expTemporal, 30.f);
}

// Two balls hit a cube from both sides in the same step, each hard enough
// to break it: it breaks once. Both balls were slowed by the cube in that
// step, so both contacts were there.
TEST_F(BloquesRulesTest, ContactsOfOneStepBreakABlockOnce) {
  Physics::SetGravity({0, 0});
  Bloques& b = NewBlock();
  Place(b, {{0, 0, 0}, 0, false, 1, false});
  Stand left = Character({-3, 0, 0}, BodyType::Dynamic);
  Stand right = Character({3, 0, 0}, BodyType::Dynamic);
  left.rb->SetVelocity({12, 0});
  right.rb->SetVelocity({-12, 0});
  rt->RunUntil([&] { return !b.Object().ActiveSelf(); }, 120);
  Physics::SetGravity({0, -9.81f});
  ASSERT_FALSE(b.Object().ActiveSelf());
  EXPECT_LT(left.rb->Velocity().x, 11.f);
  EXPECT_GT(right.rb->Velocity().x, -11.f);
  EXPECT_EQ(gm->score, 100);
  EXPECT_EQ(ui->expTemporal, 5.f);
  EXPECT_EQ(ActiveInPool(1), 1);
  EXPECT_EQ(EffectCount(so->contenedorTipoBloques[1].audioexplosion), 1);
}

}  // namespace
