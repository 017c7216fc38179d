#include <gtest/gtest.h>

#include "core/tween_sweep.h"
#include "flight/camara.h"
#include "match_fixture.h"
#include "platform/camera.h"

namespace flight_test {
namespace {

using CamaraTest = MatchTest;

// Position and view are spoiled first, so the expected values must come from the activation
// itself, with no match started. The start agrees with the height rule: (100 - 112) * 0.25 = -3.
TEST_F(CamaraTest, CreationPutsTheCameraAtItsStart) {
  camara->Object().SetPosition({5, 5, 5});
  camera->SetFieldOfView(60);
  camara->Object().SetActive(true);
  EXPECT_EQ(Camara::camara, camara);
  EXPECT_EQ(camara->mainCamera, camera);
  const Vec3 p = camara->Object().LocalPosition();
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, -3);
  EXPECT_FLOAT_EQ(p.z, -10);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 100);
}

TEST_F(CamaraTest, GlidesToTheStartViewThenSwitchesOn) {
  const NivelesSo& nivel = content().contenedorDatos.niveles[0];
  ASSERT_NE(nivel.sizeCamera, 100);  // so the glide of the view shows
  const double t0 = Now();
  StartMatch();
  EXPECT_FALSE(camara->activador || camara->activador2 || camara->activador3);

  // Half of the 1.5 s glide: x is on its way from 0 to 6, and the flags must still be off.
  RunUntil(t0, 0.75);
  const Vec3 mid = camara->Object().Position();
  EXPECT_GT(mid.x, 0);
  EXPECT_LT(mid.x, 6);
  // The level's view may lie on either side of 100, so min and max give the bounds for a glide in
  // either direction.
  EXPECT_GT(camera->FieldOfView(), std::min(100.f, nivel.sizeCamera));
  EXPECT_LT(camera->FieldOfView(), std::max(100.f, nivel.sizeCamera));
  EXPECT_FALSE(camara->activador || camara->activador2 || camara->activador3);

  RunUntil(t0, 1.5);
  const Vec3 end = camara->Object().Position();
  EXPECT_FLOAT_EQ(end.x, 6);
  // The height is a quarter unit for each degree under 112: a view of 112 gives 0, one of 104
  // gives -2.
  EXPECT_FLOAT_EQ(end.y, (nivel.sizeCamera - 112) * 0.25f);
  EXPECT_FLOAT_EQ(end.z, -10);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), nivel.sizeCamera);
  EXPECT_TRUE(camara->activador);
  EXPECT_TRUE(camara->activador2);
  EXPECT_TRUE(camara->activador3);
  // The left bound is the level's moved in by 1, the right one is the level's as it stands.
  EXPECT_FLOAT_EQ(camara->minX, nivel.minX + 1);
  EXPECT_FLOAT_EQ(camara->maxX, nivel.maxX);

  // The card bar slides in over 0.2 s; its slide survives the sweep.
  const double t1 = Now();
  RunUntil(t1, 0.1);
  const float y = barra->AnchoredPosition().y;
  EXPECT_GT(y, -150);
  EXPECT_LT(y, 107.5f);
  TweenSweep();
  // An unchanged y right after the sweep shows that the slide was not jumped to its end; reaching
  // 107.5 below shows that it was not stopped either.
  EXPECT_FLOAT_EQ(barra->AnchoredPosition().y, y);
  RunUntil(t1, 0.25);
  EXPECT_FLOAT_EQ(barra->AnchoredPosition().y, 107.5f);
}

TEST_F(CamaraTest, ResetDropsTargetAndFlagsAndGlidesAgain) {
  const double t0 = Now();
  StartMatch();
  RunUntil(t0, 1.6);
  ASSERT_TRUE(camara->activador3);
  // Any object will do as target here: the test looks at the pointer alone.
  camara->pelota = &gm->Object();
  camara->currentVelocity = 3;
  // Position and view are moved off the glide's end values, so that finding them there later
  // proves a second glide.
  camara->Object().SetPosition({15, 0, -10});
  camera->SetFieldOfView(112);

  camara->Resetear();
  // Checked before a frame runs: Resetear clears target, speed and flags within the call, and the
  // glide then has them off until its end.
  EXPECT_EQ(camara->pelota, nullptr);
  EXPECT_EQ(camara->currentVelocity, 0);
  EXPECT_FALSE(camara->activador || camara->activador2 || camara->activador3);

  const NivelesSo& nivel = content().contenedorDatos.niveles[0];
  const double t1 = Now();
  RunUntil(t1, 1.5);
  EXPECT_FLOAT_EQ(camara->Object().Position().x, 6);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), nivel.sizeCamera);
  EXPECT_TRUE(camara->activador && camara->activador2 && camara->activador3);
}

}  // namespace
}  // namespace flight_test
