// Balloons, candies and grass in play: the balloon's pop at its threshold
// and on the three tags, candies collected by any overlap (once, by the
// right index, not by the level's own objects), and the tuft's box standing
// on its foot whatever its type.
#include <algorithm>

#include "objects_fixture.h"

namespace {

class LightObjectsRulesTest : public ObjectsTest {
 protected:
  Globos& Balloon(Vec3 at = {0, 0, 0}, int tipo = 0) {
    Globos& g = Pool<Globos>(3, group);
    Place(g, at, tipo);
    return g;
  }
  ObjectosExtras& Candy(Vec3 at, int index, int tipo = 0) {
    ObjectosExtras& e = Pool<ObjectosExtras>(4, group);
    Place(e, at, tipo, index);
    return e;
  }
  static bool Popped(const Globos& g) { return !g.capsuleCollider2D->Enabled(); }
};

struct PopCase {
  const char* name;
  float v2;         // a contact, when tag is empty
  const char* tag;  // else an overlap with a trigger of this tag
  bool pops;
};
void PrintTo(const PopCase& c, std::ostream* os) { *os << c.name; }

class GlobosPopTest : public LightObjectsRulesTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(GlobosPopTest, PopsOnAnImpactOfOneOrMoreAndOnTheAbilityTags) {
  const PopCase c = GetParam();
  Globos& g = Balloon();
  if (*c.tag)
    Enter(g, TagOnly(c.tag));
  else
    Hit(g, SquaredSpeed(c.v2));
  EXPECT_EQ(Popped(g), c.pops);
  EXPECT_TRUE(g.Object().ActiveSelf());
  EXPECT_TRUE(EffectSounds().empty());
  EXPECT_EQ(gm->score, 0);
}

INSTANTIATE_TEST_SUITE_P(Causes, GlobosPopTest,
                         ::testing::Values(PopCase{"BelowOne", 0.999f, "", false}, PopCase{"AtOne", 1, "", true},
                                           PopCase{"Explosiones", 0, "Explosiones", true},
                                           PopCase{"Spin", 0, "Habilidad4", true},
                                           PopCase{"Explosion", 0, "Habilidad5", true},
                                           PopCase{"Bounds", 0, "Limites", false}, PopCase{"Water", 0, "Water", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pop swells the balloon to 1.3 and fades it over 0.5 s while its
// type's frames play; it stays in the scene, and a ball then falls through
// it without popping it again.
TEST_F(LightObjectsRulesTest, APoppedBalloonFadesAndCannotPopAgain) {
  Globos& g = Balloon({0, 0, 0}, 1);
  const FondosSo& tipo = so->contenedorTiposGlobos[1];
  Hit(g, {0, -2});
  const float t0 = Now();
  EXPECT_EQ(g.spriteRenderer->Sprite(), tipo.fondos.front());
  RunTo(t0, 0.5f);
  EXPECT_NEAR(g.Object().LocalScale().x, 1.3f, 1e-4f);
  EXPECT_NEAR(g.Object().LocalScale().z, 1.3f, 1e-4f);
  EXPECT_EQ(g.spriteRenderer->Alpha(), 0.f);
  RunTo(t0, 1);
  EXPECT_EQ(g.spriteRenderer->Sprite(), tipo.fondos.back());
  Stand ball = Character({0, 2, 0}, BodyType::Dynamic);
  RunSeconds(1);
  EXPECT_LT(ball.object->Position().y, -2.f) << "it fell through";
  EXPECT_EQ(g.spriteRenderer->Sprite(), tipo.fondos.back()) << "no second pop";
  EXPECT_TRUE(g.Object().ActiveSelf());
}

// Collected by a passing character: the index is marked (the third of
// three, the first hidden as stored), sound 22, no pulse; it swells and
// fades over 0.5 s, then is inactive.
TEST_F(LightObjectsRulesTest, ACandyIsCollectedByAnyOverlapOnce) {
  ObjectosExtras& first = Candy({-4, 0, 0}, 0);
  first.Object().SetActive(false);
  Candy({-8, 0, 0}, 1);
  // Both of its colliders on, so that the character meets it through four
  // pairs of colliders in one step.
  ObjectosExtrasSo both = so->contenedorObjectosExtras[0];
  both.boxColider = true;
  both.boxColiderSize = {0.6f, 0.6f};
  so->contenedorObjectosExtras.push_back(both);
  ObjectosExtras& third = Candy({0, 0, 0}, 2, static_cast<int>(so->contenedorObjectosExtras.size()) - 1);
  Physics::SetGravity({0, 0});
  Stand passer = Character({3, 0, 0}, BodyType::Dynamic, "Explosiones");
  passer.rb->SetVelocity({-3, 0});
  rt->RunUntil([&] { return !third.circleCollider->Enabled(); }, 120);
  const float t0 = Now();
  Physics::SetGravity({0, -9.81f});
  EXPECT_EQ(gm->caramelos, (std::vector<bool>{false, false, true, false, false}));
  EXPECT_FALSE(third.boxCollider->Enabled());
  EXPECT_FALSE(third.Pulso().IsActive());
  EXPECT_EQ(EffectCount(22), 1);
  const float scale = third.Object().LocalScale().x;
  RunTo(t0, 0.25f);
  EXPECT_GT(third.Object().LocalScale().x, scale) << "swelling, not pulsing";
  RunTo(t0, 0.5f);
  EXPECT_NEAR(third.Object().LocalScale().x, 1.3f, 1e-4f);
  EXPECT_EQ(third.spriteRenderer->Alpha(), 0.f);
  RunTo(t0, 0.6f);
  EXPECT_FALSE(third.Object().ActiveSelf());
  EXPECT_EQ(EffectCount(22), 1);
}

// The level's own objects do not collect candies: a block falls through
// one, a tank's blast grows over another.
TEST_F(LightObjectsRulesTest, BlocksAndBlastsLeaveCandiesAlone) {
  ObjectosExtras& under = Candy({0, -1, 0}, 0);
  ObjectosExtras& beside = Candy({6.5f, 0, 0}, 1);
  Bloques& b = Pool<Bloques>(0, group);
  Place(b, {{0, 1, 0}, 0, false, 1, false});
  TanqueExplosivo& t = Pool<TanqueExplosivo>(2, group);
  Place(t, {5, 0, 0}, 0);
  t.rb->SetGravityScale(0);
  t.Tanque();
  RunSeconds(1);
  EXPECT_LT(b.Object().Position().y, -2.f) << "it fell through";
  EXPECT_TRUE(under.circleCollider->Enabled());
  EXPECT_TRUE(beside.circleCollider->Enabled());
  EXPECT_EQ(gm->caramelos, std::vector<bool>(5, false));
}

// A tall tuft placed where a short one stood: its box reaches from the
// foot to its own top, as the short one's did to its own.
TEST_F(LightObjectsRulesTest, TheTuftsBoxStandsOnItsFootWhateverItsType) {
  GrassInteractive& g = Pool<GrassInteractive>(5, nullptr);
  for (int t : {0, 1, 0}) {
    const TiposGrassInteractive& tipo = so->tiposGrassInteractive.at(static_cast<std::size_t>(t));
    g.Object().SetActive(false);
    g.Object().SetLocalPosition({3, -9, 0});
    g.spriteRenderer->SetSprite(tipo.sprite);
    g.boxCollider2D->SetSize(tipo.sizeBoxCollider);
    g.Object().SetActive(true);
    const float h = tipo.sizeBoxCollider.y;
    EXPECT_EQ(g.boxCollider2D->Offset(), (Vec2{0, h / 2})) << "type " << t;
    EXPECT_TRUE(g.boxCollider2D->OverlapPoint({3, -9 + 0.95f * h})) << "type " << t;
    EXPECT_FALSE(g.boxCollider2D->OverlapPoint({3, -9 + 1.05f * h})) << "type " << t;
    EXPECT_FALSE(g.boxCollider2D->OverlapPoint({3, -9.05f})) << "type " << t;
  }
}

}  // namespace
