#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aim_fixture.h"
#include "core/tween_sweep.h"
#include "data/datos.h"
#include "flight/honda.h"
#include "flight/previous_path.h"
#include "match_parts_fixture.h"
#include "platform/trail.h"
#include "platform/ui_rect.h"

namespace flight_test {
namespace {

using HondaTest = MatchPartsTest;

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

// The aim through the pointer, as a player works it.
class HondaAimTest : public AimTest {
 protected:
  void SetUp() override {
    AimTest::SetUp();
    StartReady();
    honda().potenciaHondaMaxima = 23;
  }
  float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // The turn from angle `b` to `a` in degrees, within -180 .. 180: a pull
  // straight back reads 0 or -360 by the sign of a rounding error in y.
  static float Turn(float a, float b) { return std::remainder(a - b, 360.f); }
};

TEST_F(HondaAimTest, PullSetsTheForceFromTheSquaredDistanceHeldAtTheRadius) {
  struct Case {
    Vec2 offset;
    float reach;  // where the pouch stands from the anchor
    float force;
    bool tiltHeld;  // the frame's tilt is at its 15 degrees in the last steps
  };
  const Case cases[] = {
      {{-1.75f, 0}, 1.75f, 9.5f, false},         // half the radius: 5 + 18 x 3.0625 / 12.25
      {{-3.5f, 0}, 3.5f, 23, true},              // full pull
      {{-6, 0}, 3.5f, 23, true},                 // beyond: held at 3.5
      {{-2, -2}, 2.828427f, 16.755102f, false},  // d^2 = 8, back and down, outside the sector
  };
  for (const Case& c : cases) {
    Load(0);
    Pull(c.offset);
    EXPECT_NEAR(Distance(Pouch(), Anchor()), c.reach, 1e-3f) << c.offset.x;
    EXPECT_NEAR(honda().force, c.force, 1e-3f) << c.offset.x;
    EXPECT_FLOAT_EQ(honda().radio, 3.5f);
    // The pouch turns to the pull's angle and the bands with it; the bands
    // sit on the frame, so a tilt that changes in the same step turns them
    // on from there.
    const float rotacion = std::atan2(c.offset.y, c.offset.x) * 57.29578f - 180;
    EXPECT_NEAR(Turn(honda().rotacion, rotacion), 0, 1e-3f);
    EXPECT_NEAR(Turn(honda().Object().Rotation(), rotacion), 0, 1e-3f);
    if (c.tiltHeld) {
      EXPECT_NEAR(Turn(honda().rotacionIzquierda->Rotation(), rotacion), 0, 1e-3f);
      EXPECT_NEAR(Turn(honda().rotacionDerecha->Rotation(), rotacion), 0, 1e-3f);
    }
    // The pouch follows the pointer along the pull, never past it.
    const Vec2 along = (Pouch() - Anchor()) / c.reach;
    EXPECT_NEAR(along.x, c.offset.Normalized().x, 1e-3f);
    EXPECT_NEAR(along.y, c.offset.Normalized().y, 1e-3f);
    Lift();
    RunUntil(Now(), 0.8);  // past the wobble
    gm->contadorPersonajes = 0;
  }
}

TEST_F(HondaAimTest, DownwardPullHoldsThePouchAtTheAnchorAndCancels) {
  Ball& b = Load(1);
  Pull({0.3f, -2.5f});
  EXPECT_FLOAT_EQ(honda().radio, 0.43f);
  EXPECT_NEAR(Distance(Pouch(), Anchor()), 0.43f, 1e-4f);
  EXPECT_FLOAT_EQ(honda().force, 5);
  EXPECT_FLOAT_EQ(honda().Object().Rotation(), 0);
  EXPECT_FLOAT_EQ(honda().rotacionIzquierda->Rotation(), 0);
  Lift();
  // Nothing thrown: the character still sits in the pouch.
  EXPECT_EQ(b.Object().Parent(), honda().posicionRespawn);
  EXPECT_TRUE(b.rb->IsKinematic());
  EXPECT_EQ(gm->contadorPersonajes, 0);
  EXPECT_EQ(gm->cantidadRestantePersonajes, 4);
}

TEST_F(HondaAimTest, EnteringTheDownwardSectorOnTheLastStepStillThrowsAtSpeedFive) {
  Ball& b = Load(0);
  Pull({-3, 0});
  // One step straight down: the pouch was measured 3 away before it moved.
  MoveTo(Anchor() + Vec2{0, -2});
  EXPECT_FLOAT_EQ(honda().force, 5);
  EXPECT_GT(honda().size, 2);
  Lift();
  EXPECT_EQ(b.Object().Parent(), nullptr);
  EXPECT_FALSE(b.rb->IsKinematic());
  // Opposite the pull: straight up.
  EXPECT_NEAR(b.rb->Velocity().x, 0, 1e-4f);
  EXPECT_NEAR(b.rb->Velocity().y, 5, 1e-4f);
  EXPECT_EQ(gm->contadorPersonajes, 1);
}

TEST_F(HondaAimTest, ShortPullReturnsThePouchAndKeepsTheSameCharacterReady) {
  Ball& b = Load(2);
  Pull({-1.2f, -0.5f});  // 1.3 from the anchor, under sqrt(2)
  Lift();
  EXPECT_EQ(b.Object().Parent(), honda().posicionRespawn);
  EXPECT_EQ(gm->cantidadRestantePersonajes, 4);
  for (SceneObject* dot : honda().dots) EXPECT_FALSE(dot->ActiveSelf());
  RunUntil(Now(), 0.25);
  EXPECT_TRUE(honda().isPickable);
  const Vec3 rest = honda().Object().LocalPosition();
  EXPECT_NEAR(rest.x, 1.4f, 1e-4f);
  EXPECT_NEAR(rest.y, 0.3f, 1e-4f);
  EXPECT_NEAR(honda().Object().LocalRotation(), -90, 1e-3f);
  EXPECT_NEAR(honda().rotacionHonda->LocalRotation(), 0, 1e-3f);
  EXPECT_FALSE(camara->activador);
  EXPECT_TRUE(camara->activador2);
  // The same character is thrown by the next pull.
  PullAndRelease({-3, 0});
  EXPECT_EQ(b.Object().Parent(), nullptr);
  EXPECT_EQ(b.tipoDePersonaje, 2);
  EXPECT_EQ(gm->cantidadRestantePersonajes, 3);
}

// The path shows only when a release would throw; in the zone where it
// would cancel, the cancel mark shows instead. The release judges by where
// the last step found the pouch, and so does the look: a pull that ends
// just past sqrt(2) in one long step still cancels, and says so.
TEST_F(HondaAimTest, ThePathShowsOnlyWhatTheReleaseWouldDo) {
  struct Case {
    const char* name;
    std::vector<Vec2> moves;  // from the anchor, after the press on the pouch
    bool throws;
  };
  const Case cases[] = {
      {"short", {{-0.5f, -0.1f}, {-1, -0.3f}}, false},
      {"just under sqrt(2)", {{-0.7f, -0.2f}, {-1.3f, -0.5f}}, false},
      {"past it on the last step only", {{-1, 0}, {-1.6f, 0}}, false},
      {"past it on the last two steps", {{-1, 0}, {-1.5f, 0}, {-1.6f, 0}}, true},
      {"full", {{-1.5f, -0.5f}, {-3, -1}}, true},
      {"into the sector from a full pull, in one step", {{-3, 0}, {0, -2}}, true},
      // The first step into the sector still finds the pouch far out (the
      // sector's radius of 0.43 then holds the next pull's first step).
      {"back down into the downward sector", {{-1.5f, -0.5f}, {-0.1f, -2}, {0, -2.5f}}, true},
      {"held in the downward sector", {{-1.5f, -0.5f}, {-0.1f, -2}, {0, -2.5f}, {0, -2.6f}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball& b = Load(0);
    Press(Pouch());
    for (Vec2 m : c.moves) MoveTo(Anchor() + m);
    int dots = 0;
    for (SceneObject* dot : honda().dots) dots += dot->ActiveSelf();
    EXPECT_EQ(dots, c.throws ? 8 : 0);
    EXPECT_EQ(honda().MuestraCancelar(), !c.throws);
    if (!c.throws) {
      const Vec2 mark = honda().marcaCancelar->Position().xy();
      EXPECT_NEAR(mark.x, Anchor().x, 1e-4f);
      EXPECT_NEAR(mark.y, Anchor().y, 1e-4f);
    }
    Lift();
    EXPECT_EQ(b.Object().Parent() == nullptr, c.throws) << "what the release did";
    EXPECT_FALSE(honda().MuestraCancelar());
    RunUntil(Now(), 0.8);
    gm->contadorPersonajes = 0;
  }
}

// After a throw, faint dots mark where the character flew until it first
// touched something; they stay through the next aim and a cancelled pull,
// and go when the next throw is released, which starts its own.
TEST_F(HondaAimTest, PreviousThrowsPathStaysUntilTheNextRelease) {
  const PreviousPath& path = *honda().trayectoria;
  Ball& b = Load(0);
  // Short and low: it lands before the level's enemy, whose death would win
  // the level and close the deck.
  PullAndRelease({-2, 0.5f});
  std::vector<Vec2> flown;
  while (b.trailRenderer->Enabled() && flown.size() < 600) {
    flown.push_back(b.Object().Position().xy());
    RunFrame();
  }
  const int shown = path.Shown();
  ASSERT_GT(shown, 5);
  // Every dot stands where the character was on some frame, a spacing
  // apart from the last, the first at the pouch it left.
  for (int k = 0; k < shown; ++k) {
    const Vec2 dot = path.puntos[static_cast<std::size_t>(k)]->Position().xy();
    float nearest = 1e9f;
    for (Vec2 p : flown) nearest = std::min(nearest, (p - dot).Length());
    EXPECT_LT(nearest, 1e-3f) << k;
    if (k > 0) {
      const Vec2 last = path.puntos[static_cast<std::size_t>(k - 1)]->Position().xy();
      EXPECT_GE((dot - last).Length(), PreviousPath::kSpacing - 1e-4f) << k;
    }
  }
  RunUntil(Now(), 2);
  EXPECT_EQ(path.Shown(), shown) << "nothing after the first contact";

  Load(0);
  PullAndRelease({-1, 0});  // cancelled
  EXPECT_EQ(path.Shown(), shown);
  RunUntil(Now(), 0.3);  // the pouch back at rest
  Pull({-3, 0});
  EXPECT_EQ(path.Shown(), shown) << "seen while aiming";
  Lift();
  EXPECT_EQ(path.Shown(), 1) << "the new throw's path begins at the pouch";
  for (int k = 1; k < shown; ++k) EXPECT_FALSE(path.puntos[static_cast<std::size_t>(k)]->ActiveSelf()) << k;

  // Another level's path is not this one's.
  RunFrames(30);
  ASSERT_GT(path.Shown(), 1);
  LevelManager::nivel = 2;
  RunFrame();
  EXPECT_EQ(path.Shown(), 0);
  for (SceneObject* dot : path.puntos) EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(HondaAimTest, FrameTiltsWhenPulledBackAndKeepsItsTiltWhenPulledForward) {
  Load(0);
  struct Case {
    float dx;
    float tilt;
  };
  // Each pull from rest, in one move.
  const Case cases[] = {{2, 0}, {0.3f, 0}, {-1, 5.25f}, {-2.857f, 14.99925f}, {-3.3f, 15}};
  for (const Case& c : cases) {
    Press(Pouch());
    MoveTo(Anchor() + Vec2{c.dx, 0.4f});
    EXPECT_NEAR(honda().rotacionHonda->LocalRotation(), c.tilt, 1e-3f) << c.dx;
    // Straight on forward, beyond 0.5: the tilt stays as it was.
    MoveTo(Anchor() + Vec2{2, 0.4f});
    EXPECT_NEAR(honda().rotacionHonda->LocalRotation(), c.tilt, 1e-3f) << c.dx;
    // Back near the anchor in two moves, so that the release cancels.
    MoveTo(Anchor() + Vec2{0.2f, 0.4f});
    MoveTo(Anchor() + Vec2{0.25f, 0.4f});
    Lift();
    RunUntil(Now(), 0.3);
    ASSERT_EQ(gm->contadorPersonajes, 0);
  }
}

TEST_F(HondaAimTest, DotsShowThePathTheCharacterFlies) {
  Ball& b = Load(0);
  Pull({-2.5f, -1.5f});
  EXPECT_FALSE(honda().dots[0]->ActiveSelf());
  EXPECT_FALSE(honda().dots[1]->ActiveSelf());
  std::vector<Vec2> predicted;
  for (std::size_t k = 2; k < 10; ++k) {
    EXPECT_TRUE(honda().dots[k]->ActiveSelf()) << k;
    predicted.push_back(honda().dots[k]->Position().xy());
  }
  Lift();
  // Dot k shows the place at 0.1 k s; the fixed steps follow it within a
  // few hundredths of a unit.
  RunFrames(6);
  for (std::size_t k = 2; k < 10; ++k) {
    RunFrames(6);
    const Vec2 at = b.Object().Position().xy();
    EXPECT_NEAR(at.x, predicted[k - 2].x, 0.08f) << k;
    EXPECT_NEAR(at.y, predicted[k - 2].y, 0.08f) << k;
  }
  for (SceneObject* dot : honda().dots) EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(HondaAimTest, ThrowReturnsThePouchIdleAndWobblesTheFrame) {
  Ball& b = Load(0);
  PullAndRelease({-3, -0.5f});
  EXPECT_FALSE(honda().isPickable);
  EXPECT_EQ(honda().animacion.Id(), 4);
  EXPECT_TRUE(camara->activador);
  EXPECT_FALSE(camara->activador2);
  // The wobble outlives the restart's sweep: it carries identifier 4.
  TweenSweep();
  EXPECT_TRUE(honda().animacion.IsActive());
  // -10 by 0.15 s (the return's own turn to 0 wins until 0.25 s), 10 by
  // 0.30 s, then -5, 5 and 0 by 0.75 s.
  RunFrames(17);
  EXPECT_NEAR(honda().rotacionHonda->LocalRotation(), 10, 1e-3f);
  RunFrames(27);
  EXPECT_NEAR(honda().rotacionHonda->LocalRotation(), 0, 1e-3f);
  EXPECT_FALSE(honda().isPickable);
  EXPECT_NEAR(honda().Object().LocalRotation(), -90, 1e-3f);
  // A drag on the idle pouch does nothing.
  const Vec2 rest = Pouch();
  Pull({-3, 0});
  EXPECT_NEAR(Distance(Pouch(), rest), 0, 1e-4f);
  Lift();
  EXPECT_EQ(gm->contadorPersonajes, 1);
  EXPECT_EQ(b.Object().Parent(), nullptr);
}

TEST_F(HondaAimTest, CardBarLeavesWithTheDragAndComesBackUnlessTheLastCardWasThrown) {
  struct Case {
    int cartas;
    Vec2 pull;
    float after;  // seconds from the release
    float y;
  };
  // Thrown backwards, away from the level: a win would close the deck.
  const Case cases[] = {
      {4, {3, 0}, 1.9f, -150},  // thrown: back 2 s later
      {4, {3, 0}, 2.3f, 107.5f},
      {1, {3, 0}, 2.3f, -150},      // the last card: the bar stays away
      {4, {-1, 0}, 0.25f, 107.5f},  // cancelled: back at once
  };
  for (const Case& c : cases) {
    // Each case from its own count of launches left (4: as dealt).
    gm->cantidadRestantePersonajes = c.cartas;
    Load(0);
    ASSERT_FLOAT_EQ(barra->AnchoredPosition().y, 107.5f);
    Pull(c.pull);
    RunUntil(Now(), 0.2);
    EXPECT_FLOAT_EQ(barra->AnchoredPosition().y, -150);
    Lift();
    RunUntil(Now(), c.after);
    EXPECT_FLOAT_EQ(barra->AnchoredPosition().y, c.y) << c.cartas << " " << c.pull.x << " " << c.after;
    RunUntil(Now(), 2.5);
    barra->SetAnchoredPosition({0, 107.5f});
  }
}

TEST_F(HondaAimTest, ElasticSoundsWhenThePouchIsDrawnBack) {
  Load(0);
  Pull({-1.2f, 0});
  RunFrames(2);
  EXPECT_EQ(SoundCount("efecto_00_elastico"), 0);
  Pull({-3, 0});
  RunFrames(2);
  EXPECT_EQ(SoundCount("efecto_00_elastico"), 1);
}

TEST_F(HondaAimTest, AFingerPullsAndThrowsOnceWithItsMadeUpMouseEvents) {
  Ball& b = Load(0);
  const Vec2 from = Pouch(), to = Anchor() + Vec2{-3, -1};
  auto both = [this](engine::InputEvent touch, engine::InputEvent mouse) {
    Send(touch);
    Send(mouse.FromTouch());
    RunFrame();
  };
  both(engine::InputEvent::TouchDown(3, Screen(from)), engine::InputEvent::MouseDown(0, Screen(from)));
  for (int i = 1; i <= 6; ++i) {
    const Vec2 p = Screen(Lerp(from, to, i / 6.f));
    both(engine::InputEvent::TouchMove(3, p), engine::InputEvent::MouseMove(p));
  }
  const Vec2 expected = -(to - Anchor()).Normalized() * honda().force;
  both(engine::InputEvent::TouchUp(3, Screen(to)), engine::InputEvent::MouseUp(0, Screen(to)));
  EXPECT_EQ(b.Object().Parent(), nullptr);
  EXPECT_NEAR(b.rb->Velocity().x, expected.x, 1e-3f);
  EXPECT_NEAR(b.rb->Velocity().y, expected.y, 1e-3f);
  EXPECT_EQ(gm->contadorPersonajes, 1);
  EXPECT_EQ(gm->cantidadRestantePersonajes, 3);
}

}  // namespace
}  // namespace flight_test
