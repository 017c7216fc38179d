// Balloons and extra objects: their entry steps, the candy's colliders and
// its pulse.
#include <cmath>

#include "case_name.h"
#include "core/tween_sweep.h"
#include "objects_fixture.h"

namespace {

class LightObjectsTest : public ObjectsTest {};

// A popped balloon (collider off, swollen, faded to its animation's colour,
// last frame) comes back whole, showing the idle frame of its new type.
TEST_F(LightObjectsTest, GlobosEntradaReadiesAPoppedBalloonForItsType) {
  Globos& g = Pool<Globos>(3, group);
  Place(g, {0, 0, 0}, 0);
  for (int tipo : {1, 0}) {
    const FondosSo& f = so->contenedorTiposGlobos.at(static_cast<std::size_t>(tipo));
    g.capsuleCollider2D->SetEnabled(false);
    g.Object().SetLocalScale({1.3f, 1.3f, 1.3f});
    ColorF faded = f.colorSprites;
    faded.a = 0;
    g.spriteRenderer->SetColor(faded);
    g.spriteRenderer->SetSprite(so->contenedorTiposGlobos[static_cast<std::size_t>(1 - tipo)].fondos.back());
    g.Object().SetActive(false);

    Place(g, {1, 2, 0}, tipo);
    EXPECT_TRUE(g.capsuleCollider2D->Enabled()) << tipo;
    EXPECT_EQ(g.Object().LocalScale(), (Vec3{1, 1, 1})) << tipo;
    EXPECT_EQ(g.spriteRenderer->Color(), (ColorF{1, 1, 1, 1})) << tipo;
    EXPECT_EQ(g.spriteRenderer->Sprite(), f.fondos.front()) << tipo;
  }
}

struct ExtraCase {
  const char* name;
  bool circle, box;
};

void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.name; }

class TipoDeColiderExtrasTest : public LightObjectsTest, public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(TipoDeColiderExtrasTest, EnablesTheTypesCollidersWithTheirSizes) {
  const ExtraCase c = GetParam();
  ObjectosExtrasSo all = so->contenedorObjectosExtras[0];
  all.circleColider = all.boxColider = true;
  all.circleColiderSize = 3;
  all.boxColiderSize = {3, 3};
  ObjectosExtrasSo tipo = so->contenedorObjectosExtras[1];
  tipo.circleColider = c.circle;
  tipo.boxColider = c.box;
  tipo.circleColiderSize = 0.45f;
  tipo.boxColiderSize = {0.5f, 0.8f};
  so->contenedorObjectosExtras.push_back(all);
  so->contenedorObjectosExtras.push_back(tipo);
  const int allIndex = static_cast<int>(so->contenedorObjectosExtras.size()) - 2;

  ObjectosExtras& e = Pool<ObjectosExtras>(4, group);
  Place(e, {0, 0, 0}, allIndex, 0);
  e.Object().SetActive(false);
  Place(e, {0, 0, 0}, allIndex + 1, 2);

  EXPECT_EQ(e.circleCollider->Enabled(), c.circle);
  EXPECT_EQ(e.boxCollider->Enabled(), c.box);
  EXPECT_FLOAT_EQ(e.circleCollider->Radius(), 0.45f);
  EXPECT_EQ(e.boxCollider->Size(), (Vec2{0.5f, 0.8f}));
  EXPECT_EQ(e.spriteRenderer->Sprite(), tipo.spriteBase);
  EXPECT_EQ(e.carameloColeccion, 2);
}

INSTANTIATE_TEST_SUITE_P(Types, TipoDeColiderExtrasTest,
                         ::testing::Values(ExtraCase{"None", false, false}, ExtraCase{"Circle", true, false},
                                           ExtraCase{"Box", false, true}, ExtraCase{"Both", true, true}),
                         PrintedName());

// The pulse goes from 1 to 1.2 in a second and back in the next, for ever;
// a faded, collected candy placed again starts it from scale 1 and opaque.
TEST_F(LightObjectsTest, ObjectosExtrasEntradaStartsTheEndlessPulse) {
  ObjectosExtras& e = Pool<ObjectosExtras>(4, group);
  Place(e, {0, 0, 0}, 0, 0);
  RunSeconds(0.5f);
  e.Object().SetLocalScale({1.3f, 1.3f, 1.3f});
  e.spriteRenderer->SetAlpha(0);
  e.Object().SetActive(false);
  TweenSweep();

  Place(e, {0, 0, 0}, 1, 1);
  EXPECT_EQ(e.Object().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(e.spriteRenderer->Color(), (ColorF{1, 1, 1, 1}));
  const float t0 = Now();
  auto scale = [&] { return e.Object().LocalScale().x; };
  RunTo(t0, 0.5f);
  EXPECT_GT(scale(), 1.05f);
  EXPECT_LT(scale(), 1.2f);
  for (float peak : {1.f, 3.f, 9.f}) {
    RunTo(t0, peak);
    EXPECT_NEAR(scale(), 1.2f, 0.01f) << "at " << peak << " s";
    EXPECT_NEAR(e.Object().LocalScale().z, 1.2f, 0.01f);
    RunTo(t0, peak + 1);
    EXPECT_NEAR(scale(), 1.f, 0.01f) << "at " << peak + 1 << " s";
  }

  // The rebuild's sweep does not complete an endless pulse: it stops it
  // where it stands.
  RunTo(t0, 10.5f);
  const float held = scale();
  TweenSweep();
  EXPECT_FALSE(e.Pulso().IsActive());
  RunSeconds(1);
  EXPECT_FLOAT_EQ(scale(), held);
}

}  // namespace
