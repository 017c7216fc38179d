#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/tween_sweep.h"
#include "engine/headless/input_script.h"
#include "flight/camara.h"
#include "hud/boton_personaje.h"
#include "match_parts_fixture.h"
#include "platform/camera.h"
#include "platform/input.h"

namespace flight_test {
namespace {

using engine::InputEvent;

// The match started and the camera's opening glide over: follow, player
// control and the height tie on, the card bar in.
class CamaraTest : public MatchPartsTest {
 protected:
  void StartAndGlide() {
    const double t0 = Now();
    StartMatch();
    RunUntil(t0, 1.8);
    ASSERT_TRUE(camara->activador && camara->activador2 && camara->activador3);
  }
  engine::InputScript& Script() { return runtime().Script(); }
  int NextFrame() const { return Time::FrameCount() + 1; }
  float X() const { return camara->Object().Position().x; }
  float Fov() const { return camera->FieldOfView(); }
};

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

  RunUntil(t0, 0.75);
  const Vec3 mid = camara->Object().Position();
  EXPECT_GT(mid.x, 0);
  EXPECT_LT(mid.x, 6);
  EXPECT_GT(camera->FieldOfView(), std::min(100.f, nivel.sizeCamera));
  EXPECT_LT(camera->FieldOfView(), std::max(100.f, nivel.sizeCamera));
  EXPECT_FALSE(camara->activador || camara->activador2 || camara->activador3);

  RunUntil(t0, 1.5);
  const Vec3 end = camara->Object().Position();
  EXPECT_FLOAT_EQ(end.x, 6);
  EXPECT_FLOAT_EQ(end.y, (nivel.sizeCamera - 112) * 0.25f);
  EXPECT_FLOAT_EQ(end.z, -10);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), nivel.sizeCamera);
  EXPECT_TRUE(camara->activador);
  EXPECT_TRUE(camara->activador2);
  EXPECT_TRUE(camara->activador3);
  EXPECT_FLOAT_EQ(camara->minX, nivel.minX + 1);
  EXPECT_FLOAT_EQ(camara->maxX, nivel.maxX);

  // The card bar slides in over 0.2 s; its slide survives the sweep.
  const double t1 = Now();
  RunUntil(t1, 0.1);
  const float y = barra->AnchoredPosition().y;
  EXPECT_GT(y, -150);
  EXPECT_LT(y, 107.5f);
  TweenSweep();
  EXPECT_FLOAT_EQ(barra->AnchoredPosition().y, y);
  RunUntil(t1, 0.25);
  EXPECT_FLOAT_EQ(barra->AnchoredPosition().y, 107.5f);
}

TEST_F(CamaraTest, ResetDropsTargetAndFlagsAndGlidesAgain) {
  const double t0 = Now();
  StartMatch();
  RunUntil(t0, 1.6);
  ASSERT_TRUE(camara->activador3);
  camara->pelota = &gm->Object();
  camara->currentVelocity = 3;
  camara->Object().SetPosition({15, 0, -10});
  camera->SetFieldOfView(112);

  camara->Resetear();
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

namespace flight_test {
namespace {

TEST_F(CamaraTest, HeightFollowsTheZoomFromTheNextFrame) {
  StartAndGlide();
  for (float fov : {100.f, 112.f, 106.f}) {
    camera->SetFieldOfView(fov);
    RunFrame();
    EXPECT_FLOAT_EQ(camara->Object().Position().y, (fov - 112) * 0.25f) << fov;
  }
  EXPECT_FLOAT_EQ(camara->altura, -1.5f);
  // A zoom during a frame shows in the height one frame later.
  camara->Zooom(10);
  EXPECT_FLOAT_EQ(Fov(), 100);
  EXPECT_FLOAT_EQ(camara->Object().Position().y, -1.5f);
  RunFrame();
  EXPECT_FLOAT_EQ(camara->Object().Position().y, -3);
}

TEST_F(CamaraTest, ZoomStaysWithinItsRangeAndKeepsXInBounds) {
  StartAndGlide();
  camara->Object().SetPosition({-50, camara->altura, -10});
  camara->Zooom(-30);
  EXPECT_FLOAT_EQ(Fov(), 112);
  EXPECT_FLOAT_EQ(X(), camara->minX);
  EXPECT_FLOAT_EQ(camara->minX, -4);  // the level's minX of -5, plus 1
  camara->Zooom(30);
  EXPECT_FLOAT_EQ(Fov(), 100);
}

// Two fingers 300 pixels apart spread to 400 over `moves` frames: the
// increments add up to (400^2 - 300^2) * 0.0001 = 7, whatever the moves.
TEST_F(CamaraTest, PinchFrom300To400PixelsZoomsInBy7) {
  StartAndGlide();
  for (int moves : {1, 5}) {
    camera->SetFieldOfView(112);
    camara->activador = true;
    const Vec2 c{960, 540};
    Script().Drag(NextFrame(), 0, c - Vec2{150, 0}, c - Vec2{200, 0}, moves);
    Script().Drag(NextFrame(), 1, c + Vec2{150, 0}, c + Vec2{200, 0}, moves);
    RunFrames(moves + 2);
    EXPECT_NEAR(Fov(), 105, 1e-3) << moves << " moves";
    EXPECT_FALSE(camara->activador);
  }
  // Closing the fingers zooms out, clamped at 112.
  const Vec2 c{960, 540};
  Script().Drag(NextFrame(), 0, c - Vec2{200, 0}, c - Vec2{50, 0}, 3);
  Script().Drag(NextFrame(), 1, c + Vec2{200, 0}, c + Vec2{50, 0}, 3);
  RunFrames(5);
  EXPECT_FLOAT_EQ(Fov(), 112);
}

// Near a limit of the zoom the steps toward it shrink, so it eases in and
// arrives on it; how the zoom is cut into steps does not change where it
// ends (a pinch's moves are as many as the frames it takes).
TEST_F(CamaraTest, ZoomEasesIntoItsLimits) {
  StartAndGlide();
  for (float limit : {100.f, 112.f}) {
    const float toward = limit == 100 ? 1 : -1;  // Zooom's sign: positive zooms in
    camera->SetFieldOfView(106);
    std::vector<float> steps;
    for (int i = 0; i < 40; ++i) {
      const float before = Fov();
      camara->Zooom(0.5f * toward);
      steps.push_back(std::abs(Fov() - before));
    }
    EXPECT_FLOAT_EQ(Fov(), limit);
    EXPECT_FLOAT_EQ(steps[0], 0.5f) << "free away from the limit";
    const auto last = std::find(steps.begin(), steps.end(), 0.f) - 1;
    ASSERT_GT(last - steps.begin(), 8) << "it took more steps than the free ones";
    EXPECT_LT(*last, 0.05f) << "it arrives slowly, toward " << limit;
    for (auto s = steps.begin() + 8; s < last; ++s) EXPECT_LT(*(s + 1), *s);

    camera->SetFieldOfView(limit + 3 * toward);
    camara->Zooom(3 * toward);
    const float once = Fov();
    camera->SetFieldOfView(limit + 3 * toward);
    for (int i = 0; i < 6; ++i) camara->Zooom(0.5f * toward);
    EXPECT_NEAR(Fov(), once, 1e-4) << limit;
    EXPECT_NE(once, limit) << "3 degrees short of the limit, a zoom of 3 is still easing in";
  }
}

TEST_F(CamaraTest, WheelZoomsTenDegreesPerAxisUnit) {
  StartAndGlide();
  camera->SetFieldOfView(110);
  Script().AtFrame(NextFrame(), InputEvent::Scroll({0, 3}));  // 3 notches: axis 0.3
  RunFrame();
  EXPECT_NEAR(Fov(), 107, 1e-4);
  Script().AtFrame(NextFrame(), InputEvent::Scroll({0, -1}));
  RunFrame();
  EXPECT_NEAR(Fov(), 108, 1e-4);
}

TEST_F(CamaraTest, LaunchPulseFrom110AndNoneFrom101) {
  StartAndGlide();
  camera->SetFieldOfView(110);
  const double t0 = Now();
  camara->AumentoLanzar();
  RunUntil(t0, 0.5);
  EXPECT_NEAR(Fov(), 108, 1e-3);
  RunUntil(t0, 1.0);
  EXPECT_NEAR(Fov(), 108, 1e-3);
  RunUntil(t0, 1.5);
  EXPECT_GT(Fov(), 108.1f);
  EXPECT_LT(Fov(), 109.9f);
  RunUntil(t0, 2.0);
  EXPECT_NEAR(Fov(), 110, 1e-3);

  camera->SetFieldOfView(101);
  camara->AumentoLanzar();
  RunUntil(Now(), 2.0);
  EXPECT_FLOAT_EQ(Fov(), 101);
}

// A finger held 0.1 screen widths right of where it pressed moves the
// camera 0.1 units left every frame, until the left bound; the mouse's held
// button does the same.
TEST_F(CamaraTest, HeldPointerPansATenthOfAUnitAFrameDownToTheBound) {
  StartAndGlide();
  camara->pelota = nullptr;
  struct Case {
    const char* name;
    InputEvent down, move, up;
  };
  const Vec2 press{960, 540}, held{960 + 192, 540};
  for (const Case& c :
       {Case{"finger", InputEvent::TouchDown(0, press), InputEvent::TouchMove(0, held), InputEvent::TouchUp(0, held)},
        Case{"mouse", InputEvent::MouseDown(0, press), InputEvent::MouseMove(held), InputEvent::MouseUp(0, held)}}) {
    camara->Object().SetPosition({1, camara->altura, -10});
    camara->activador = true;
    Script().AtFrame(NextFrame(), c.down);
    RunFrame();
    EXPECT_FALSE(camara->activador) << c.name;
    EXPECT_FLOAT_EQ(X(), 1) << c.name;
    Script().AtFrame(NextFrame(), c.move);
    for (int i = 1; i <= 3; ++i) {
      RunFrame();
      EXPECT_NEAR(X(), 1 - 0.1f * i, 1e-4) << c.name << " frame " << i;
    }
    // Over the bound's last unit the camera slows into it, and arrives.
    std::vector<float> steps;
    for (int i = 0; i < 100; ++i) {
      const float before = X();
      RunFrame();
      steps.push_back(before - X());
    }
    EXPECT_FLOAT_EQ(X(), camara->minX) << c.name;
    const auto arrived = std::find(steps.begin(), steps.end(), 0.f);
    ASSERT_NE(arrived, steps.begin()) << c.name;
    EXPECT_LT(*(arrived - 1), 0.02f) << c.name << ": it arrives slowly";
    EXPECT_LT(*(arrived - 5), *(arrived - 10)) << c.name;
    Script().AtFrame(NextFrame(), c.up);
    RunFrames(2);
  }
}

// A finger and the mouse events the platform makes up from it move the
// camera as the finger alone would.
TEST_F(CamaraTest, TouchAndItsMadeUpMouseCountOnce) {
  StartAndGlide();
  camara->pelota = nullptr;
  camara->Object().SetPosition({5, camara->altura, -10});
  const Vec2 press{960, 540}, held{960 + 192, 540};
  Script().AtFrame(NextFrame(), InputEvent::TouchDown(0, press));
  Script().AtFrame(NextFrame(), InputEvent::MouseDown(0, press).FromTouch());
  RunFrame();
  Script().AtFrame(NextFrame(), InputEvent::TouchMove(0, held));
  Script().AtFrame(NextFrame(), InputEvent::MouseMove(held).FromTouch());
  RunFrame();
  EXPECT_NEAR(X(), 4.9f, 1e-4);
}

// The cards take their presses: the camera keeps following and does not
// pan, though the pointer is held and moved.
TEST_F(CamaraTest, PressOnTheInterfaceIsNotTheCameras) {
  StartAndGlide();
  BotonPersonaje* card = cartas->botonesPersonajes[0];
  ASSERT_NE(card, nullptr);
  const auto corners = card->rectTransform->ScreenCorners();
  const Vec2 on = (corners[0] + corners[2]) * 0.5f;
  for (bool finger : {true, false}) {
    camara->Object().SetPosition({5, camara->altura, -10});
    camara->activador = true;
    Script().AtFrame(NextFrame(), finger ? InputEvent::TouchDown(0, on) : InputEvent::MouseDown(0, on));
    RunFrame();
    ASSERT_TRUE(Input::PressTakenByInterface(finger ? 0 : PointerEvent::kMousePointer));
    Script().AtFrame(NextFrame(),
                     finger ? InputEvent::TouchMove(0, on + Vec2{300, 0}) : InputEvent::MouseMove(on + Vec2{300, 0}));
    RunFrames(3);
    EXPECT_TRUE(camara->activador) << (finger ? "finger" : "mouse");
    EXPECT_FLOAT_EQ(X(), 5) << (finger ? "finger" : "mouse");
    // Lifted off the card, so the card is not picked.
    const Vec2 off = on + Vec2{300, 0};
    Script().AtFrame(NextFrame(), finger ? InputEvent::TouchUp(0, off) : InputEvent::MouseUp(0, off));
    RunFrames(2);
  }
}

TEST_F(CamaraTest, NoPanOrZoomWithoutPlayerControlOrAStoppedGame) {
  StartAndGlide();
  camara->pelota = nullptr;
  camera->SetFieldOfView(110);
  for (bool paused : {false, true}) {
    camara->activador2 = paused;
    GameManager::juegoEstado = !paused;
    camara->Object().SetPosition({5, camara->altura, -10});
    Script().AtFrame(NextFrame(), InputEvent::TouchDown(0, {960, 540}));
    Script().AtFrame(NextFrame() + 1, InputEvent::TouchMove(0, {1200, 540}));
    Script().AtFrame(NextFrame() + 1, InputEvent::Scroll({0, 2}));
    Script().AtFrame(NextFrame() + 3, InputEvent::TouchUp(0, {1200, 540}));
    RunFrames(4);
    EXPECT_FLOAT_EQ(X(), 5) << paused;
    EXPECT_FLOAT_EQ(Fov(), 110) << paused;
  }
}

TEST_F(CamaraTest, FollowLeadsTheCharacterBy12WithinTheBounds) {
  StartAndGlide();
  // Bounds with room to follow on both sides of the start view, whatever
  // the level gives.
  camara->minX = -4;
  camara->maxX = 20;
  SceneObject& target = SceneManager::ActiveScene().CreateObject("Objetivo");
  camara->pelota = &target;
  camara->activador = true;
  for (float x : {40.f, -30.f, -2.f}) {
    target.SetPosition({x, 0, 0});
    RunFrames(120);
    EXPECT_NEAR(X(), Clamp(x + 12, camara->minX, camara->maxX), 1e-3) << x;
  }
  // Smoothed: one frame after the target moves, the camera is part of the
  // way there.
  target.SetPosition({6, 0, 0});
  RunFrame();
  EXPECT_GT(X(), 10.01f);
  EXPECT_LT(X(), 17.99f);
  EXPECT_GT(camara->currentVelocity, 0);
  // Toward a bound it slows as it nears it, rather than stopping dead there
  // at speed: the step that reaches the bound is small.
  for (float x : {200.f, -200.f}) {
    target.SetPosition({x, 0, 0});
    const float bound = x > 0 ? camara->maxX : camara->minX;
    float fastest = 0, last = 0;
    for (int i = 0; i < 240 && X() != bound; ++i) {
      const float before = X();
      RunFrame();
      last = std::abs(X() - before);
      fastest = std::max(fastest, last);
      ASSERT_LE(X(), camara->maxX);
      ASSERT_GE(X(), camara->minX);
    }
    EXPECT_NEAR(X(), bound, 1e-3) << x;
    EXPECT_GT(fastest, 0.3f) << x;
    EXPECT_LT(last, 0.05f) << x;
  }
}

TEST_F(CamaraTest, BackToTheStartTweensXTo6) {
  StartAndGlide();
  camara->pelota = nullptr;
  camara->Object().SetPosition({15, camara->altura, -10});
  const double t0 = Now();
  camara->VolverCamaraInicio();
  RunUntil(t0, 0.5);
  EXPECT_GT(X(), 6);
  EXPECT_LT(X(), 15);
  RunUntil(t0, 1.0);
  EXPECT_FLOAT_EQ(X(), 6);
}

}  // namespace
}  // namespace flight_test
