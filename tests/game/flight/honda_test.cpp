#include <gtest/gtest.h>

#include <vector>

#include "data/datos.h"
#include "flight/honda.h"
#include "match_fixture.h"

namespace flight_test {
namespace {

using HondaTest = MatchTest;

TEST_F(HondaTest, FirstFrameMakesTenHiddenDotsAndRestsThePouch) {
  game().datosSO.datosManager.nivelHonda = 3;
  const auto& potencia = game().datosSO.PotenciaHonda.potenciaMaximaHonda;
  ASSERT_GE(potencia.size(), 3u);
  StartMatch();
  Honda* honda = Honda::honda;
  ASSERT_NE(honda, nullptr);
  // Created inside the controller's first frame, its own first frame is the
  // next one.
  EXPECT_TRUE(honda->dots.empty());
  EXPECT_FLOAT_EQ(honda->potenciaHondaMaxima, 23);
  RunFrame();

  ASSERT_EQ(honda->dots.size(), 10u);
  const std::vector<float> scales = {1.5f, 1.35f, 1.2f, 1.05f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
  for (std::size_t k = 0; k < 10; ++k) {
    SceneObject* dot = honda->dots[k];
    EXPECT_FALSE(dot->ActiveSelf()) << k;
    EXPECT_EQ(dot->Parent(), nullptr) << k;
    EXPECT_NEAR(dot->LocalScale().x, scales[k], 1e-5f) << k;
    EXPECT_NEAR(dot->LocalScale().y, scales[k], 1e-5f) << k;
    EXPECT_NEAR(dot->LocalScale().z, scales[k], 1e-5f) << k;
    for (std::size_t j = 0; j < k; ++j) EXPECT_NE(dot, honda->dots[j]);
  }
  EXPECT_FLOAT_EQ(honda->cueroInicial.x, 1.4f);
  EXPECT_FLOAT_EQ(honda->cueroInicial.y, 0.3f);
  const Vec3 rest = honda->Object().LocalPosition();
  EXPECT_FLOAT_EQ(rest.x, 1.4f);
  EXPECT_FLOAT_EQ(rest.y, 0.3f);
  EXPECT_FLOAT_EQ(rest.z, 0);
  EXPECT_FLOAT_EQ(honda->potenciaHondaMaxima, potencia[2]);
  EXPECT_FALSE(honda->isPickable);
  EXPECT_FLOAT_EQ(honda->radio, 3.5f);
}

TEST_F(HondaTest, AnchorIsCapturedOnlyWhenAsked) {
  StartMatch();
  Honda* honda = Honda::honda;
  EXPECT_EQ(honda->anchorPos, (Vec2{0, 0}));
  gm->honda->SetPosition({-7, -2.5f, 0});
  EXPECT_EQ(honda->anchorPos, (Vec2{0, 0}));
  honda->ActualizarPosicionAnchor();
  const Vec3 anchor = honda->posicionAnchor->Position();
  EXPECT_FLOAT_EQ(honda->anchorPos.x, anchor.x);
  EXPECT_FLOAT_EQ(honda->anchorPos.y, anchor.y);
  // The anchor lies between the prongs, above the slingshot's foot.
  EXPECT_FLOAT_EQ(anchor.x, -7);
  EXPECT_GT(anchor.y, -2.5f);
}

TEST_F(HondaTest, PouchRestsOnTheAnchor) {
  StartMatch();
  RunFrame();
  const Vec3 pouch = Honda::honda->Object().Position();
  const Vec3 anchor = Honda::honda->posicionAnchor->Position();
  EXPECT_NEAR(pouch.x, anchor.x, 1e-4f);
  EXPECT_NEAR(pouch.y, anchor.y, 1e-4f);
}

}  // namespace
}  // namespace flight_test
