// Enemies in play: the contact rule at its thresholds, the light-hit eye
// change, the trigger rules, the death in its order with its rewards, the
// win asked for at the last death only, and one death however many events
// a step brings.
#include <algorithm>

#include "objects_fixture.h"

namespace {

class EnemyRulesTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    gm->sumarPuntos = 26000;
    gm->spawnScore = 4;
  }
  // An enemy of type `tipo` placed at `at`, its body held still (gravity
  // 0) so that only the events a test delivers reach it.
  Enemy& Still(int tipo = 0, Vec3 at = {0, 0, 0}) {
    Enemy& e = Pool<Enemy>(1, nullptr);
    Place(e, at, tipo);
    e.rb->SetGravityScale(0);
    return e;
  }
  static bool Alive(const Enemy& e) { return e.boxCollider2D->Enabled() && e.Object().Parent() != nullptr; }
  // A body of the given kind for a contact to come from.
  Rigidbody& Body(BodyType type) {
    Rigidbody& rb = scene().CreateObject("Otro").AddComponent<Rigidbody>();
    rb.SetBodyType(type);
    return rb;
  }
};

struct ContactCase {
  const char* name;
  float v2;
  BodyType from;
  bool dies, hitEyes;
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class EnemyContactTest : public EnemyRulesTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(EnemyContactTest, DiesAboveTwoAndAHalfAndShowsALightHit) {
  const ContactCase c = GetParam();
  Enemy& e = Still(1);
  const TiposDeEnemigos& tipo = so->contenedorTipoEnemigos[1];
  Hit(e, SquaredSpeed(c.v2), nullptr, &Body(c.from));
  EXPECT_EQ(Alive(e), !c.dies);
  EXPECT_EQ(gm->score, c.dies ? 26000 : 0);
  if (c.dies) return;
  EXPECT_EQ(e.spriteRendererOjos->Sprite(), tipo.spriteEnemigos[c.hitEyes ? 3 : 1]);
  EXPECT_EQ(e.secuencia.IsActive(), !c.hitEyes) << "the light hit ends the eye cycle";
  EXPECT_EQ(e.cambioSprite, !c.hitEyes);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, EnemyContactTest,
    ::testing::Values(ContactCase{"AtTwoAndAHalf", 2.5f, BodyType::Dynamic, false, true},
                      ContactCase{"AboveTwoAndAHalf", 2.5001f, BodyType::Dynamic, true, false},
                      ContactCase{"AboveTwoAndAHalfFromTheGround", 2.5001f, BodyType::Static, true, false},
                      ContactCase{"AtLightHit", 0.3f, BodyType::Dynamic, false, false},
                      ContactCase{"AboveLightHit", 0.3001f, BodyType::Dynamic, false, true},
                      ContactCase{"SettlingOntoAStandingBlock", 2, BodyType::Static, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the eyes show the hit, later light hits change nothing, and the
// cycle stays ended.
TEST_F(EnemyRulesTest, TheLightHitComesOncePerPlacement) {
  Enemy& e = Still(0);
  Rigidbody& other = Body(BodyType::Dynamic);
  Hit(e, {1, 0}, nullptr, &other);
  const float t0 = Now();
  RunTo(t0, 7);
  EXPECT_EQ(e.spriteRendererOjos->Sprite(), so->contenedorTipoEnemigos[0].spriteEnemigos[3]);
  e.Object().SetActive(false);
  Place(e, {0, 0, 0}, 0);
  EXPECT_TRUE(e.cambioSprite);
  EXPECT_EQ(e.spriteRendererOjos->Sprite(), so->contenedorTipoEnemigos[0].spriteEnemigos[1]);
}

struct TriggerCase {
  const char* name;
  const char* tag;
  float speed2;
  bool dies, splash;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class EnemyTriggerTest : public EnemyRulesTest, public ::testing::WithParamInterface<TriggerCase> {};

// The splash reads the speed the enemy had as it met the water.
TEST_P(EnemyTriggerTest, DiesInTheBoundsWaterSpinAndExplosionOnly) {
  const TriggerCase c = GetParam();
  Enemy& e = Still(0, {4, 1, 0});
  e.rb->SetVelocity(SquaredSpeed(c.speed2));
  Enter(e, TagOnly(c.tag));
  EXPECT_EQ(Alive(e), !c.dies);
  EXPECT_EQ(ActiveInPool(0), c.splash ? 1 : 0);
  if (c.splash) {
    EXPECT_EQ(so->poolP.at(0).back()->Position().xy(), (Vec2{4, 1}));
  }
}

INSTANTIATE_TEST_SUITE_P(Tags, EnemyTriggerTest,
                         ::testing::Values(TriggerCase{"Limites", "Limites", 20, true, false},
                                           TriggerCase{"WaterAtNine", "Water", 9, true, true},
                                           TriggerCase{"WaterBelowNine", "Water", 8.99f, true, false},
                                           TriggerCase{"Spin", "Habilidad4", 0, true, false},
                                           TriggerCase{"Explosion", "Habilidad5", 0, true, false},
                                           TriggerCase{"CharactersEffect", "Explosiones", 30, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GrowthCase {
  const char* name;
  float width;
  float growth;
};
void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }

class EnemyDeathTest : public EnemyRulesTest, public ::testing::WithParamInterface<GrowthCase> {};

// The death of an enemy of the given collider width, step by step: eyes
// gone, explosion frames tinted with the type's colour, out of play at
// once, out of the group keeping its place, points, experience, sound 12;
// swollen by its size class at 0.5 s, opaque until then, transparent at
// 1 s, and still in the scene.
TEST_P(EnemyDeathTest, SwellsByItsSizeClassAndFades) {
  const GrowthCase c = GetParam();
  TiposDeEnemigos tipo = so->contenedorTipoEnemigos[0];
  tipo.sizeBoxCollider2D = {c.width, 0.8f};
  so->contenedorTipoEnemigos.push_back(tipo);
  Enemy& other = Still(0, {6, 0, 0});
  Enemy& e = Still(static_cast<int>(so->contenedorTipoEnemigos.size()) - 1, {2, 1, 0});
  e.Object().SetLocalScale({1.5f, 1.5f, 1.5f});
  ASSERT_EQ(e.boxCollider2D->Size().x, c.width);

  e.Enemigo();
  const float t0 = Now();
  EXPECT_FALSE(e.spriteRendererOjos->Enabled());
  EXPECT_FALSE(e.secuencia.IsActive());
  EXPECT_EQ(e.spriteRenderer->Sprite(), gm->explosiones->fondos.front());
  EXPECT_EQ(e.spriteRenderer->Color(), tipo.colorExplosion.ToColorF());
  EXPECT_FALSE(e.boxCollider2D->Enabled());
  EXPECT_EQ(e.rb->GravityScale(), 0.f);
  EXPECT_FALSE(e.rb->IsAwake());
  EXPECT_EQ(e.Object().Parent(), nullptr);
  EXPECT_EQ(e.Object().Position(), (Vec3{2, 1, 0}));
  EXPECT_EQ(enemigos->ChildCount(), 1);
  EXPECT_EQ(gm->score, 26000);
  EXPECT_EQ(ui->expTemporal, 20.f);
  EXPECT_EQ(EffectSounds(), std::vector<int>{12});
  EXPECT_EQ(ui->winRoutinesStarted, 0) << "an enemy is left";
  EXPECT_TRUE(Alive(other));

  RunTo(t0, 0.5f);
  EXPECT_NEAR(e.Object().LocalScale().x, 1.5f + c.growth, 1e-4f);
  EXPECT_NEAR(e.Object().LocalScale().y, 1.5f + c.growth, 1e-4f);
  EXPECT_NEAR(e.spriteRenderer->Alpha(), 1, 0.02f);
  RunTo(t0, 1);
  EXPECT_EQ(e.spriteRenderer->Alpha(), 0.f);
  EXPECT_EQ(e.spriteRenderer->Sprite(), gm->explosiones->fondos.back());
  EXPECT_TRUE(e.Object().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, EnemyDeathTest,
                         ::testing::Values(GrowthCase{"SmallAtOnePointOne", 1.1f, 0.3f},
                                           GrowthCase{"LargeAtOnePointTwo", 1.2f, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three enemies die one after another (half points from the fourth launch
// on): the win routine starts with the last death only, once.
TEST_F(EnemyRulesTest, TheWinStartsWithTheLastDeathOnly) {
  Enemy* e[3] = {&Still(0, {0, 0, 0}), &Still(1, {3, 0, 0}), &Still(2, {6, 0, 0})};
  gm->spawnScore = 0;
  for (int i = 0; i < 3; ++i) {
    Enter(*e[i], TagOnly("Habilidad5"));
    EXPECT_EQ(enemigos->ChildCount(), 2 - i);
    EXPECT_EQ(ui->winRoutinesStarted, i == 2 ? 1 : 0) << "after death " << i + 1;
  }
  EXPECT_EQ(gm->score, 3 * 13000);
  EXPECT_EQ(ui->expTemporal, 60.f);
}

// At player level 15 deaths give no experience.
TEST_F(EnemyRulesTest, NoExperienceAtTheTopPlayerLevel) {
  datosSO.datosManager.nivel = 15;
  Enemy& e = Still();
  e.Enemigo();
  EXPECT_EQ(ui->expTemporal, 0.f);
  EXPECT_EQ(gm->score, 26000);
}

// An enemy that falls out through the bounds dies, scores and, being the
// last, starts the win.
TEST_F(EnemyRulesTest, LeavingThroughTheBoundsCountsTowardTheWin) {
  TaggedTrigger("Limites", {0, -8, 0}, {30, 6});
  Enemy& e = Pool<Enemy>(1, nullptr);
  Place(e, {0, 0, 0}, 0);
  RunSeconds(1.5f);
  EXPECT_FALSE(Alive(e));
  EXPECT_EQ(enemigos->ChildCount(), 0);
  EXPECT_EQ(gm->score, 26000);
  EXPECT_EQ(ui->winRoutinesStarted, 1);
}

// In the first step an enemy is struck hard by a ball it already touches
// and has entered the water (it reaches into it); a second enemy is struck
// a few steps later. Each dies once, and the win starts once.
TEST_F(EnemyRulesTest, EventsOfOneStepKillAnEnemyOnce) {
  Physics::SetGravity({0, 0});
  TaggedTrigger("Water", {0, -0.4f, 0}, {20, 0.2f});
  Enemy& a = Pool<Enemy>(1, nullptr);
  Enemy& b = Pool<Enemy>(1, nullptr);
  Place(a, {0, 0.04f, 0}, 0);
  Place(b, {2, 0, 0}, 0);
  a.rb->SetVelocity({0, -3});
  Stand ball = Character({-0.85f, 0.04f, 0}, BodyType::Dynamic);
  ball.rb->SetVelocity({60, 0});
  Stand second = Character({2, 3, 0}, BodyType::Dynamic);
  second.rb->SetVelocity({0, -60});
  rt->RunUntil([&] { return !Alive(a) && !Alive(b); }, 60);
  Physics::SetGravity({0, -9.81f});
  EXPECT_FALSE(Alive(a));
  EXPECT_FALSE(Alive(b));
  EXPECT_EQ(gm->score, 2 * 26000);
  EXPECT_EQ(ui->expTemporal, 40.f);
  EXPECT_EQ(EffectCount(12), 2);
  EXPECT_EQ(ui->winRoutinesStarted, 1);
}

}  // namespace
