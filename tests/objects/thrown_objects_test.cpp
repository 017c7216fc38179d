// The objects abilities throw: the split fragment (effect pool 3) with its
// explosion sized by type 1's level, and the scatter objects (pool 4) with
// their trail, water and bounds rules.
#include <algorithm>

#include "objects_fixture.h"

namespace {

class ThrownObjectsTest : public ObjectsTest {
 protected:
  // The pool's next fragment, spawned at `at` as the split ability does.
  ExplosionHabilidad2& Fragment(Vec2 at) {
    SceneObject* next = so->poolP.at(3).front();
    so->SpawnParticulas(at, 3);
    return *next->GetComponent<ExplosionHabilidad2>();
  }
  Objectos& Scattered(Vec3 at, float y) {
    SceneObject* next = so->poolP.at(4).front();
    so->SpawnHabilidad3(at, y);
    return *next->GetComponent<Objectos>();
  }
};

// The pool was filled with type 1 at level 1; a fragment made while type 1
// is at level 3 takes row 2, and a later upgrade changes neither.
TEST_F(ThrownObjectsTest, TheBlastSizeIsTheRowOfTypeOnesLevelWhenTheFragmentIsMade) {
  const auto& rows = datosSO.habilidades.sizeExplosion;
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_NE(rows[0], rows[2]);
  for (SceneObject* o : so->poolP.at(3)) EXPECT_EQ(o->GetComponent<ExplosionHabilidad2>()->sizeExplosion, rows[0]);

  datosSO.datosManager.nivelPersonaje[1] = 3;
  SceneObject& made = TemplateRegistry::Get().Find("ExplosionHabilidad2")->Instantiate(scene());
  ExplosionHabilidad2& f = *made.GetComponent<ExplosionHabilidad2>();
  EXPECT_EQ(f.sizeExplosion, rows[2]);
  datosSO.datosManager.nivelPersonaje[1] = 4;
  EXPECT_EQ(f.sizeExplosion, rows[2]);
}

// Thrown back and down onto the floor, it stops where it lands; its trigger
// is 1.5 after 0.3 s, the fragment at its blast size; the overlay is gone
// after 0.5 s and the fragment back in its pool at 0.8 s. The blast
// releases a locked plank beside it and plays sound 2 once.
TEST_F(ThrownObjectsTest, TheFragmentExplodesWhereItLandsAndReturnsToItsPool) {
  Floor(-2);
  Bloques& plank = Pool<Bloques>(0, group);
  Place(plank, {{-4, -1.2f, 0}, 0, true, 0, false});
  ExplosionHabilidad2& f = Fragment({0, 0});
  EXPECT_EQ(f.rb->Velocity(), (Vec2{-5, -15}));
  EXPECT_TRUE(f.trailRenderer->Enabled());
  rt->RunUntil([&] { return f.col->IsTrigger(); }, 120);
  ASSERT_TRUE(f.col->IsTrigger());
  const float t0 = Now();
  const Vec3 at = f.Object().Position();
  EXPECT_LT(at.y, -1.f);
  EXPECT_TRUE(f.rb->IsKinematic());
  EXPECT_EQ(f.rb->Velocity(), (Vec2{0, 0}));
  EXPECT_TRUE(f.pointEffector2D->Enabled());
  EXPECT_TRUE(f.col->UsedByForceField());
  EXPECT_FALSE(f.trailRenderer->Enabled());
  EXPECT_TRUE(f.spriteRendererOjosExplosion->Enabled());
  EXPECT_EQ(f.spriteRenderer->Sprite(), f.explosion->fondos.front());
  EXPECT_EQ(EffectCount(2), 1);

  RunTo(t0, 0.3f);
  EXPECT_FLOAT_EQ(f.col->Radius(), 1.5f);
  EXPECT_NEAR(f.Object().LocalScale().x, f.sizeExplosion.x, 1e-4f);
  EXPECT_NEAR(f.spriteRendererOjosExplosion->Object().LocalScale().x, f.sizeExplosion.x - 0.2f, 1e-4f);
  EXPECT_EQ(f.Object().Position(), at) << "it stays where it landed";
  RunTo(t0, 0.5f);
  EXPECT_EQ(f.spriteRendererOjosExplosion->Alpha(), 0.f);
  EXPECT_TRUE(f.Object().ActiveSelf());
  RunTo(t0, 0.8f + 1.f / 60);
  EXPECT_FALSE(f.Object().ActiveSelf());
  EXPECT_FALSE(f.spriteRendererOjosExplosion->Enabled());
  EXPECT_EQ(plank.rb->GetBodyType(), BodyType::Dynamic) << "released by the blast";
  EXPECT_EQ(EffectCount(2), 1);
}

// Taken again, whatever the last use left (an explosion, then a flight cut
// short by the bounds) is undone and it flies from rest with the impulse.
TEST_F(ThrownObjectsTest, EachSpawnStartsAFreshFragment) {
  ExplosionHabilidad2& f = Fragment({0, 0});
  Hit(f, {0, 0});
  RunSeconds(0.2f);
  Enter(f, TagOnly("Limites"));
  ASSERT_FALSE(f.Object().ActiveSelf());
  Fragment({9, 9});
  ExplosionHabilidad2& again = Fragment({3, 4});
  ASSERT_EQ(&again, &f);
  EXPECT_EQ(f.Object().Position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(f.rb->GetBodyType(), BodyType::Dynamic);
  EXPECT_EQ(f.rb->Velocity(), (Vec2{-5, -15}));
  EXPECT_FALSE(f.col->IsTrigger());
  EXPECT_FLOAT_EQ(f.col->Radius(), 0.57f);
  EXPECT_FALSE(f.col->UsedByForceField());
  EXPECT_FALSE(f.pointEffector2D->Enabled());
  EXPECT_TRUE(f.trailRenderer->Enabled());
  EXPECT_EQ(f.spriteRenderer->Sprite(), f.explosion->spriteDefault);
  EXPECT_EQ(f.spriteRenderer->Color(), (ColorF{1, 1, 1, 1}));
  EXPECT_FALSE(f.spriteRendererOjosExplosion->Enabled());
  EXPECT_EQ(f.spriteRendererOjosExplosion->Color(), (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(f.Object().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(f.Object().Rotation(), 0.f);
  RunSeconds(1);
  EXPECT_TRUE(f.Object().ActiveSelf()) << "no fade of the old explosion ends the new flight";
}

struct WaterCase {
  const char* name;
  float speed2;
  bool splash;
};
void PrintTo(const WaterCase& c, std::ostream* os) { *os << c.name; }

class FragmentWaterTest : public ThrownObjectsTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(FragmentWaterTest, WaterTakesTheTrailAndSplashesFromNine) {
  const WaterCase c = GetParam();
  ExplosionHabilidad2& f = Fragment({1, 2});
  f.rb->SetVelocity(SquaredSpeed(c.speed2));
  Enter(f, TagOnly("Water"));
  EXPECT_FALSE(f.trailRenderer->Enabled());
  EXPECT_EQ(EffectCount(2), 1);
  EXPECT_EQ(ActiveInPool(0), c.splash ? 1 : 0);
  EXPECT_TRUE(f.Object().ActiveSelf()) << "water does not stop a fragment";
}

INSTANTIATE_TEST_SUITE_P(Speeds, FragmentWaterTest,
                         ::testing::Values(WaterCase{"Below", 8.99f, false}, WaterCase{"AtNine", 9, true},
                                           WaterCase{"Fast", 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through a tuft the fragment cuts it: the tuft goes, a grass burst shows
// at its place, sound 23.
TEST_F(ThrownObjectsTest, TheFragmentCutsTheGrass) {
  GrassInteractive& g = Pool<GrassInteractive>(5, nullptr);
  g.Object().SetPosition({2, -9, 0});
  g.Object().SetActive(true);
  ExplosionHabilidad2& f = Fragment({0, 0});
  Enter(f, *g.boxCollider2D);
  EXPECT_FALSE(g.Object().ActiveSelf());
  EXPECT_EQ(ActiveInPool(5), 1);
  EXPECT_EQ(so->poolP.at(5).back()->Position().xy(), (Vec2{2, -9}));
  EXPECT_EQ(EffectSounds(), std::vector<int>{23});
  EXPECT_TRUE(f.Object().ActiveSelf());
}

// The scatter object leaves with the push alone, dynamic, upright, with
// its trail; a contact at a squared relative speed of 2.3 keeps the trail,
// a firmer one hides it; either stops its sparks.
TEST_F(ThrownObjectsTest, ScatterObjectsLoseTheirTrailOnAFirmContact) {
  for (float v2 : {2.3f, 2.3001f}) {
    Objectos& o = Scattered({0, 0, 0}, 2);
    EXPECT_EQ(o.rb->GetBodyType(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(o.rb->Mass(), 1);
    EXPECT_EQ(o.rb->Velocity(), (Vec2{30, 2}));
    EXPECT_TRUE(o.trailRenderer->Enabled());
    EXPECT_TRUE(o.particula->IsEmitting());
    Hit(o, SquaredSpeed(v2));
    EXPECT_EQ(o.trailRenderer->Enabled(), v2 <= 2.3f) << v2;
    EXPECT_FALSE(o.particula->IsEmitting());
  }
}

// In water the object becomes light and loses trail and sparks; the first
// entry of an activation at a squared speed of 25 or more splashes with
// sound 4, a second one does not; taken again, it may splash again.
TEST_F(ThrownObjectsTest, ScatterObjectsSplashOncePerFlight) {
  Collider& water = TagOnly("Water");
  Objectos& slow = Scattered({0, 0, 0}, 0);
  slow.rb->SetVelocity(SquaredSpeed(24.99f));
  Enter(slow, water);
  EXPECT_FLOAT_EQ(slow.rb->Mass(), 0.3f);
  EXPECT_FALSE(slow.trailRenderer->Enabled());
  EXPECT_FALSE(slow.particula->IsEmitting());
  EXPECT_EQ(ActiveInPool(0), 0);

  Objectos& o = Scattered({0, 0, 0}, 0);
  o.rb->SetVelocity(SquaredSpeed(25));
  Enter(o, water);
  Enter(o, water);
  EXPECT_EQ(ActiveInPool(0), 1);
  EXPECT_EQ(EffectCount(4), 1);
  EXPECT_FALSE(o.desactivarWater);

  Enter(o, TagOnly("Limites"));
  EXPECT_FALSE(o.Object().ActiveSelf());
  EXPECT_TRUE(o.rb->IsKinematic());
  EXPECT_FALSE(o.rb->IsAwake());
  EXPECT_EQ(o.particula->ParticleCount(), 0);
  Objectos* again = nullptr;
  for (int i = 0; i < 8; ++i) again = &Scattered({0, 0, 0}, 0);
  ASSERT_EQ(again, &o) << "the pool of 8 has come round";
  ASSERT_TRUE(o.Object().ActiveSelf());
  EXPECT_TRUE(o.desactivarWater);
  o.rb->SetVelocity({0, -6});
  Enter(o, water);
  EXPECT_EQ(EffectCount(4), 2);
}

}  // namespace
