// Enemies: placement putting back what a death changes, the eye cycle on
// game time, gravity by the kind of body, and the collider sized on
// activation for the current type.
#include "case_name.h"
#include "objects_fixture.h"

namespace {

class EnemyTest : public ObjectsTest {
 protected:
  Enemy& NewEnemy() { return Pool<Enemy>(1, nullptr); }
  const TiposDeEnemigos& Tipo(int i) { return so->contenedorTipoEnemigos.at(static_cast<std::size_t>(i)); }
};

// What the death step leaves behind: swollen, turned, tinted and faded,
// eyes hidden, no cycle, collider off, asleep, out of the enemies group;
// then the rebuild's clearing.
void LeaveAsDead(Enemy& e, const TiposDeEnemigos& tipo) {
  e.secuencia.Kill();
  e.spriteRendererOjos->SetEnabled(false);
  e.spriteRenderer->SetColor(tipo.colorExplosion.ToColorF());
  e.spriteRenderer->SetAlpha(0);
  e.spriteRenderer->SetSprite(AssetRegistry::Get().Sprite("explosion_3"));
  e.Object().SetLocalScale({1.7f, 1.7f, 1.7f});
  e.Object().SetRotation(40);
  e.DesactivarComponentes();
  e.Object().SetParent(nullptr);
  e.DesactivarComponentes();
  e.Object().SetActive(false);
}

TEST_F(EnemyTest, EntradaPutsBackEverythingADeathChanges) {
  Floor(-1);
  Enemy& e = NewEnemy();
  Place(e, {0, 0, 0}, 2);
  RunSeconds(0.5f);
  LeaveAsDead(e, Tipo(2));

  // Just above the floor: a fall from higher would kill it on landing.
  const TiposDeEnemigos& tipo = Tipo(1);
  Place(e, {4, -1 + tipo.sizeBoxCollider2D.y / 2 + 0.01f, 0}, 1);
  EXPECT_EQ(e.Object().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(e.Object().Rotation(), 0.f);
  EXPECT_EQ(e.Object().Parent(), enemigos);
  EXPECT_TRUE(e.spriteRenderer->Enabled());
  EXPECT_TRUE(e.spriteRendererOjos->Enabled());
  EXPECT_EQ(e.spriteRenderer->Color(), (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(e.spriteRendererOjos->Color(), (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(e.spriteRenderer->Sprite(), tipo.spriteEnemigos[0]);
  EXPECT_EQ(e.spriteRendererOjos->Sprite(), tipo.spriteEnemigos[1]);
  EXPECT_TRUE(e.boxCollider2D->Enabled());
  EXPECT_EQ(e.boxCollider2D->Size(), tipo.sizeBoxCollider2D);
  EXPECT_EQ(e.rb->GravityScale(), 1.f);
  EXPECT_TRUE(e.secuencia.IsActive());
  EXPECT_TRUE(e.cambioSprite) << "placement arms the light-hit eye change";

  // It lands on the floor below and stands there upright.
  RunSeconds(1.5f);
  EXPECT_NEAR(e.Object().Position().y, -1 + tipo.sizeBoxCollider2D.y / 2, 0.05f);
  EXPECT_NEAR(e.Object().Position().x, 4, 0.05f);
}

// Eyes: sprite 1 from placement, 2 from 3 s, 1 from 5 s, 2 from 6 s, 1 from
// 8 s, 2 from 9 s. Each moment is checked a little before and after.
TEST_F(EnemyTest, EyeCycleRunsOnGameTimeInThreeSecondPasses) {
  Enemy& e = NewEnemy();
  Place(e, {0, 0, 0}, 0);
  e.rb->SetGravityScale(0);
  const float t0 = Now();
  const SpriteRef one = Tipo(0).spriteEnemigos[1], two = Tipo(0).spriteEnemigos[2];
  ASSERT_NE(one, two);
  EXPECT_EQ(e.spriteRendererOjos->Sprite(), one);
  struct Sample {
    float at;
    SpriteRef eyes;
  };
  for (Sample s : {Sample{1.9f, one},
                   {2.1f, one},
                   {2.95f, one},
                   {3.05f, two},
                   {4.95f, two},
                   {5.05f, one},
                   {5.95f, one},
                   {6.05f, two},
                   {7.95f, two},
                   {8.05f, one},
                   {8.95f, one},
                   {9.05f, two}}) {
    RunTo(t0, s.at);
    EXPECT_EQ(e.spriteRendererOjos->Sprite(), s.eyes) << "at " << s.at << " s";
  }

  // Placed again while its cycle runs, it starts over from the placement.
  RunTo(t0, 10);
  e.Object().SetActive(false);
  Place(e, {0, 0, 0}, 0);
  const float t1 = Now();
  for (Sample s : {Sample{0.5f, one}, {1.5f, one}, {2.95f, one}, {3.05f, two}}) {
    RunTo(t1, s.at);
    EXPECT_EQ(e.spriteRendererOjos->Sprite(), s.eyes) << "at " << s.at << " s after placing again";
  }

  // Paused, the cycle holds.
  Time::SetTimeScale(0);
  rt->RunFrames(300);
  EXPECT_EQ(e.spriteRendererOjos->Sprite(), two);
  Time::SetTimeScale(1);
}

struct BodyCase {
  const char* name;
  bool kinematic;
  float gravity;
  bool falls;
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class EnemyBodyTest : public EnemyTest, public ::testing::WithParamInterface<BodyCase> {};

// Placed a little above the floor, a dynamic enemy settles onto it (a
// higher fall would kill it), a kinematic one hangs where it was placed.
TEST_P(EnemyBodyTest, GravityFollowsTheTemplatesBody) {
  const BodyCase c = GetParam();
  Floor(-0.05f - Tipo(1).sizeBoxCollider2D.y / 2);
  Enemy& e = NewEnemy();
  e.rb->SetKinematic(c.kinematic);
  Place(e, {0, 0, 0}, 1);
  EXPECT_EQ(e.rb->GravityScale(), c.gravity);
  EXPECT_EQ(e.rb->IsKinematic(), c.kinematic);
  RunSeconds(1.5f);
  EXPECT_EQ(e.Object().Parent(), enemigos) << "alive";
  if (c.falls)
    EXPECT_NEAR(e.Object().Position().y, -0.05f, 0.02f);
  else
    EXPECT_NEAR(e.Object().Position().y, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, EnemyBodyTest,
                         ::testing::Values(BodyCase{"Kinematic", true, 0, false}, BodyCase{"Dynamic", false, 1, true}),
                         PrintedName());

// The size comes from the type the enemy has when it becomes active: type 0
// when the pool makes it, then each placement's type.
TEST_F(EnemyTest, ColliderTakesTheCurrentTypesSizeOnActivation) {
  ASSERT_NE(Tipo(0).sizeBoxCollider2D, Tipo(2).sizeBoxCollider2D);
  Enemy& e = NewEnemy();
  EXPECT_EQ(e.boxCollider2D->Size(), Tipo(0).sizeBoxCollider2D);

  Place(e, {0, 0, 0}, 2);
  EXPECT_EQ(e.boxCollider2D->Size(), Tipo(2).sizeBoxCollider2D);

  e.DesactivarComponentes();
  e.Object().SetActive(false);
  e.tipoDeSprite = 1;
  e.Object().SetActive(true);
  EXPECT_EQ(e.boxCollider2D->Size(), Tipo(1).sizeBoxCollider2D);
}

}  // namespace
