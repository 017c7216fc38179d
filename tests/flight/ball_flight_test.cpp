// A character's launch, its after-launch timeline, the tap and the five
// abilities, and the contact and trigger rules, on the built level with the
// physics running.
#include <gtest/gtest.h>

#include <cmath>

#include "aim_fixture.h"
#include "data/datos.h"
#include "engine/render/render_system.h"
#include "level/object_polling_so.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "platform/trail.h"

namespace flight_test {
namespace {

class BallFlightTest : public AimTest {
 protected:
  void SetUp() override {
    AimTest::SetUp();
    StartReady();
  }
  // Loads `tipo` and throws it from the pouch at `v`, between frames.
  Ball& Throw(int tipo, Vec2 v) {
    Ball& b = Load(tipo);
    b.LanzarPersonaje(v);
    return b;
  }
  Ball& ThrowArmed(int tipo, Vec2 v = {6, 10}) {
    Ball& b = Throw(tipo, v);
    RunFrames(9);
    EXPECT_TRUE(b.activableHabilidad);
    return b;
  }
  void Tap(Ball& b) { ComponentEvents::Tap(b, PointerEvent{}); }
  int SpriteState(const Ball& b) {
    const auto& sprites = content().contenedorDatos.personajes[static_cast<std::size_t>(b.tipoDePersonaje)].sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i)
      if (sprites[i] == b.spriteRenderer->Sprite()) return static_cast<int>(i);
    return -1;
  }
  std::deque<SceneObject*>& Pool(int tag) { return content().objectPollingSO.poolP[tag]; }
  // True if `pool` rotated since `front` was its front: a spawn took it.
  bool Spawned(int tag, SceneObject* front) { return Pool(tag).back() == front; }
  SceneObject& Trigger(const char* tag, Vec2 at) {
    SceneObject& o = SceneManager::ActiveScene().CreateObject(tag);
    o.SetTag(tag);
    o.SetPosition({at.x, at.y, 0});
    o.AddComponent<BoxCollider>(Vec2{1, 1}).SetTrigger(true);
    return o;
  }
};

TEST_F(BallFlightTest, LaunchLeavesThePouchAndSpendsALaunchInItsOrder) {
  Ball& b = Load(0);
  b.Object().SetRotation(25);
  b.LanzarPersonaje({4, 9});
  EXPECT_EQ(b.Object().Parent(), nullptr);
  EXPECT_FALSE(b.rb->IsKinematic());
  EXPECT_EQ(b.rb->Velocity(), (Vec2{4, 9}));
  EXPECT_TRUE(b.trailRenderer->Enabled());
  EXPECT_TRUE(b.habilidadUsada);
  EXPECT_FALSE(b.activableHabilidad);
  EXPECT_EQ(SpriteState(b), 2);
  EXPECT_NEAR(b.Object().Rotation(), 15, 1e-4f);
  EXPECT_EQ(gm->contadorPersonajes, 1);
  EXPECT_EQ(gm->cantidadRestantePersonajes, 3);  // of the four dealt
  EXPECT_EQ(gm->spawnScore, 3);
  // The mass every type leaves with.
  EXPECT_FLOAT_EQ(b.rb->Mass(), 1.5f);
}

TEST_F(BallFlightTest, TimelineArmsFliesAndRetiresOnTime) {
  Ball& b = Throw(2, {1, 15});  // up, clear of everything for a while
  SceneObject& rastreo = b.particulasRastreo->Object();
  EXPECT_EQ(FramesUntil([&] { return b.activableHabilidad; }), 9);  // 0.15 s
  EXPECT_TRUE(b.col->Enabled());
  EXPECT_TRUE(b.col2->Enabled());
  EXPECT_TRUE(b.colHabilidad->Enabled());
  EXPECT_TRUE(rastreo.ActiveSelf());
  EXPECT_EQ(SoundCount("efecto_01_lanzamiento"), 1);
  EXPECT_EQ(FramesUntil([&] { return SpriteState(b) == 1; }), 30);  // 0.65 s
  // Retired at 12.15 s with a burst and sound 3, not a frame before.
  EXPECT_EQ(FramesUntil([&] { return !b.Object().ActiveSelf(); }), 729 - 39);
  EXPECT_EQ(SoundCount("efecto_03_retiro"), 1);
  EXPECT_TRUE(b.rb->IsKinematic());
  EXPECT_FALSE(b.rb->IsAwake());
  EXPECT_FALSE(b.col->Enabled());
  EXPECT_FALSE(b.trailRenderer->Enabled());
}

TEST_F(BallFlightTest, TapBeforeArmingDoesNothingAndATapLaterStopsTheTimeline) {
  Ball& b = Throw(0, {6, 10});
  RunFrames(5);
  const Vec2 v = b.rb->Velocity();
  Tap(b);
  EXPECT_EQ(b.rb->Velocity(), v);
  EXPECT_EQ(SoundCount("efecto_18_habilidad_impulso"), 0);
  EXPECT_EQ(FramesUntil([&] { return b.activableHabilidad; }), 4);
  // A real click on it now fires the boost, and the timeline is over: no
  // flying sprite at 0.65 s, no retirement at 12.15 s.
  TapOn(b);
  EXPECT_EQ(SoundCount("efecto_18_habilidad_impulso"), 1);
  EXPECT_FALSE(b.activableHabilidad);
  RunUntil(Now(), 12.5);
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_NE(SpriteState(b), 1);
  EXPECT_EQ(SoundCount("efecto_03_retiro"), 0);
}

// Zoomed all the way out, the tap target's 1.2 units are about 44 pixels on
// the runner's 1080-pixel-high screen, a few millimetres on a phone. A press
// beside the character fires it within half a finger of its centre: 9 mm at
// the display's density (400 dpi: 71 pixels), 24 pixels where the density is
// not known; never less than the target's own radius.
TEST_F(BallFlightTest, TapAreaIsNeverNarrowerOnScreenThanAFinger) {
  camera->SetFieldOfView(112);
  struct Case {
    float dpi;
    float offset;  // pixels above the character's centre
    bool fires;
  };
  const Case cases[] = {
      {0, 30, true},     // on the target itself
      {0, 60, false},    // past it, and past half of 48 pixels
      {400, 60, true},   // past it, within half of 9 mm
      {400, 85, false},  // past half of 9 mm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.offset << " px");
    runtime().render->Screen().dpi = c.dpi;
    const int before = SoundCount("efecto_18_habilidad_impulso");
    Ball& b = Throw(0, {6, 10});
    ASSERT_GE(FramesUntil([&] { return b.activableHabilidad; }), 0);
    // Where it stands after the next step, as the press will find it.
    const Vec2 next = b.Object().Position().xy() + b.rb->Velocity() * kFrame;
    const float radius = (Screen(next + Vec2{0, b.colHabilidad->Radius()}) - Screen(next)).Length();
    ASSERT_LT(radius, 50) << "the target alone is smaller than the pixels tried";
    const Vec2 press = Screen(next) + Vec2{0, c.offset};
    Send(engine::InputEvent::MouseMove(press));
    Send(engine::InputEvent::MouseDown(0, press));
    RunFrame();
    Send(engine::InputEvent::MouseUp(0, press));
    RunFrame();
    EXPECT_EQ(SoundCount("efecto_18_habilidad_impulso") - before, c.fires ? 1 : 0);
    EXPECT_EQ(b.activableHabilidad, !c.fires);
    RunFrames(30);
  }
}

TEST_F(BallFlightTest, AfterAContactOnlyTheExplosionCanStillBeFired) {
  for (int tipo = 0; tipo <= 4; ++tipo) {
    Ball& b = Throw(tipo, {3, -6});  // into the ground
    ASSERT_GE(FramesUntil([&] { return SpriteState(b) == 3; }, 120), 0) << tipo;
    EXPECT_EQ(b.activableHabilidad, tipo == 4) << tipo;
    EXPECT_EQ(b.colHabilidad->Enabled(), tipo == 4) << tipo;
    EXPECT_FALSE(b.trailRenderer->Enabled());
    TapOn(b);
    EXPECT_EQ(b.col2->Object().Tag(), tipo == 4 ? "Habilidad5" : "Explosiones") << tipo;
    EXPECT_EQ(b.rb->IsKinematic(), tipo == 4) << tipo;
    RunFrames(60);
  }
}

TEST_F(BallFlightTest, BoostMultipliesTheSpeedAndMakesTheBodyHeavier) {
  Ball& b = ThrowArmed(0);
  const Vec2 v = b.rb->Velocity();
  SceneObject* burst = Pool(2).front();
  Tap(b);
  EXPECT_NEAR(b.rb->Velocity().x, v.x * b.velocidad, 1e-4f);
  EXPECT_NEAR(b.rb->Velocity().y, v.y * b.velocidad, 1e-4f);
  EXPECT_FLOAT_EQ(b.velocidad, 1.6f);  // level 1
  EXPECT_FLOAT_EQ(b.rb->Mass(), 2);
  EXPECT_TRUE(Spawned(2, burst));
  EXPECT_EQ(SoundCount("efecto_18_habilidad_impulso"), 1);
  EXPECT_TRUE(camara->activador);
  EXPECT_TRUE(camara->activador2);
  EXPECT_FALSE(b.colHabilidad->Enabled());
  EXPECT_TRUE(b.habilidadUsada);
}

TEST_F(BallFlightTest, SplitDropsTheFragmentBehindAndBelowAndDives) {
  Ball& b = ThrowArmed(1);
  SceneObject* fragment = Pool(3).front();
  const Vec2 at = b.Object().Position().xy();
  Tap(b);
  EXPECT_TRUE(fragment->ActiveSelf());
  EXPECT_NEAR(fragment->Position().x, at.x - 1, 1e-4f);
  EXPECT_NEAR(fragment->Position().y, at.y - 1, 1e-4f);
  // From rest, the impulse (20, -25) on 1.5 kg.
  EXPECT_NEAR(b.rb->Velocity().x, 20 / 1.5f, 1e-3f);
  EXPECT_NEAR(b.rb->Velocity().y, -25 / 1.5f, 1e-3f);
  EXPECT_EQ(SoundCount("efecto_19_habilidad_division"), 1);
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_TRUE(camara->activador2);
}

TEST_F(BallFlightTest, ScatterReleasesTheFanRetiresAndSendsTheCameraBack) {
  Ball& b = ThrowArmed(2);
  ASSERT_EQ(b.cantidadBananas, 3);  // level 1: offsets -0.8, 0, 0.8
  std::vector<SceneObject*> objects(Pool(4).begin(), Pool(4).begin() + 3);
  const Vec2 at = b.Object().Position().xy();
  camara->Object().SetPosition({14, 0, -10});
  Tap(b);
  const float offsets[] = {-0.8f, 0, 0.8f};
  for (int i = 0; i < 3; ++i) {
    SceneObject& o = *objects[static_cast<std::size_t>(i)];
    EXPECT_TRUE(o.ActiveSelf()) << i;
    EXPECT_NEAR(o.Position().x, at.x, 1e-4f) << i;
    EXPECT_NEAR(o.Position().y, at.y + offsets[i], 1e-4f) << i;
    const Rigidbody& body = *o.GetComponent<Rigidbody>();
    EXPECT_NEAR(body.Velocity().x, 30 / body.Mass(), 1e-3f) << i;
    EXPECT_NEAR(body.Velocity().y, 0, 1e-3f) << i;
  }
  EXPECT_FALSE(objects[0] == Pool(4).front());
  EXPECT_FALSE(b.Object().ActiveSelf());
  EXPECT_FALSE(b.habilidadUsada);
  EXPECT_EQ(camara->pelota, nullptr);
  EXPECT_EQ(SoundCount("efecto_20_habilidad_dispersion"), 1);
  EXPECT_EQ(SoundCount("efecto_03_retiro"), 1);
  RunUntil(Now(), 1);
  EXPECT_NEAR(camara->Object().Position().x, 6, 1e-4f);
}

TEST_F(BallFlightTest, SpinGrowsFliesStraightForItsTurnsAndRetires) {
  game().datosSO.datosManager.nivelPersonaje[3] = 2;  // two turns, size 1.8
  Ball& b = ThrowArmed(3, {8, 6});
  const Vec2 v = b.rb->Velocity();
  Tap(b);
  EXPECT_EQ(b.cantidadVueltas, 2);
  EXPECT_TRUE(b.rb->IsKinematic());
  EXPECT_FALSE(b.col->Enabled());
  EXPECT_EQ(b.col2->Object().Tag(), "Habilidad4");
  EXPECT_FLOAT_EQ(b.col2->Radius(), b.col->Radius());
  EXPECT_EQ(SpriteState(b), 1);
  EXPECT_EQ(SoundCount("efecto_21_habilidad_giro"), 1);
  RunUntil(Now(), 1);
  // Straight on at the same velocity, grown, one turn done.
  EXPECT_NEAR(b.rb->Velocity().x, v.x, 1e-3f);
  EXPECT_NEAR(b.rb->Velocity().y, v.y, 1e-3f);
  EXPECT_NEAR(b.Object().LocalScale().x, 1.8f, 1e-4f);
  EXPECT_TRUE(b.Object().ActiveSelf());
  // Retired when the second turn completes, at 2 s.
  const int frames = FramesUntil([&] { return !b.Object().ActiveSelf(); }, 120);
  EXPECT_GE(frames, 59);
  EXPECT_LE(frames, 61);
  EXPECT_EQ(SoundCount("efecto_03_retiro"), 1);
}

TEST_F(BallFlightTest, ExplosionGrowsItsFieldPushesBodiesAndFadesOut) {
  // Tapped at 0.15 s, while the launch squash still runs.
  Ball& b = ThrowArmed(4, {6, 8});
  const Vec2 at = b.Object().Position().xy();
  // A free body beside the blast, held against gravity.
  SceneObject& box = SceneManager::ActiveScene().CreateObject("Caja");
  box.SetPosition({at.x + 1.5f, at.y, 0});
  Rigidbody& boxBody = box.AddComponent<Rigidbody>();
  boxBody.SetGravityScale(0);
  box.AddComponent<CircleCollider>(0.3f);
  Tap(b);
  EXPECT_TRUE(b.rb->IsKinematic());
  EXPECT_EQ(b.rb->Velocity(), (Vec2{0, 0}));
  EXPECT_FALSE(b.trailRenderer->Enabled());
  EXPECT_FALSE(b.col->Enabled());
  EXPECT_EQ(b.col2->Object().Tag(), "Habilidad5");
  EXPECT_TRUE(b.col2->UsedByForceField());
  EXPECT_TRUE(b.pointEffector->Enabled());
  EXPECT_TRUE(b.spriteOjosExplosion->Enabled());
  EXPECT_FLOAT_EQ(b.Object().Rotation(), 0);
  EXPECT_EQ(SoundCount("efecto_02_explosion"), 1);
  RunUntil(Now(), 0.5);
  EXPECT_NEAR(b.col2->Radius(), 2, 1e-4f);
  EXPECT_GT(boxBody.Velocity().x, 0.5f);  // pushed away from the blast
  RunUntil(Now(), 0.3);
  EXPECT_FALSE(b.spriteRenderer->Enabled());
  EXPECT_FALSE(b.spriteOjosExplosion->Enabled());
  EXPECT_FALSE(b.col2->Enabled());
  // Not retired: it stays, invisible, until its slot is reset.
  EXPECT_TRUE(b.Object().ActiveSelf());
  RunUntil(Now(), 0.5);  // past the end of the squash
  EXPECT_NEAR(b.Object().LocalScale().x, b.sizeExplosion.x, 1e-4f);
  EXPECT_NEAR(b.Object().LocalScale().y, b.sizeExplosion.y, 1e-4f);
  EXPECT_EQ(SoundCount("efecto_03_retiro"), 0);
}

TEST_F(BallFlightTest, FirstFrameReadsEachTableAtItsTypesLevelAndKeepsItForTheSlot) {
  auto& niveles = game().datosSO.datosManager.nivelPersonaje;
  niveles[0] = 2;
  niveles[2] = 3;
  niveles[3] = 4;
  niveles[4] = 1;
  Ball& b = Load(3);
  EXPECT_FLOAT_EQ(b.velocidad, 2.3f);  // velocidadMaxima at type 3's level 4
  EXPECT_FLOAT_EQ(b.mass, 2.5f);       // type 0's level 2
  EXPECT_EQ(b.cantidadVueltas, 3);
  EXPECT_EQ(b.sizePersonaje, (Vec2{2.3f, 2.3f}));
  EXPECT_EQ(b.cantidadBananas, 5);  // type 2's level 3
  EXPECT_EQ(b.sizeExplosion, (Vec2{4, 4}));
  // The same slot loaded with type 0 keeps the speed factor of level 4.
  niveles[0] = 1;
  Load(0);
  EXPECT_FLOAT_EQ(b.velocidad, 2.3f);
  EXPECT_FLOAT_EQ(b.mass, 2.5f);
}

TEST_F(BallFlightTest, SixthLaunchReloadsSlotZero) {
  std::vector<Ball*> thrown;
  for (int i = 0; i < 5; ++i) {
    thrown.push_back(&Throw(i, {2, 12}));
    EXPECT_EQ(gm->contadorPersonajes, (i + 1) % 5);
    RunFrames(2);
  }
  for (Ball* b : thrown) EXPECT_TRUE(b->Object().ActiveSelf());
  Ball& sixth = Load(1);
  EXPECT_EQ(&sixth, thrown[0]);
  EXPECT_EQ(sixth.Object().Parent(), Honda::honda->posicionRespawn);
  EXPECT_EQ(sixth.tipoDePersonaje, 1);
  EXPECT_TRUE(sixth.rb->IsKinematic());
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(thrown[i]->Object().Parent(), nullptr);
  EXPECT_EQ(gm->spawnScore, 0);
}

TEST_F(BallFlightTest, ContactShowsTheHitAndBurstsOnlyAboveFifty) {
  struct Case {
    Vec2 relative;
    bool burst;
  };
  const Case cases[] = {{{5, 5}, false}, {{5, 5.05f}, true}, {{0, -2}, false}};
  for (const Case& c : cases) {
    Ball& b = ThrowArmed(0);
    SceneObject* front = Pool(2).front();
    Contact contact;
    contact.relativeVelocity = c.relative;
    ComponentEvents::ContactBegin(b, contact);
    EXPECT_EQ(SpriteState(b), 3);
    EXPECT_FALSE(b.trailRenderer->Enabled());
    EXPECT_FALSE(b.particulasRastreo->IsEmitting());
    EXPECT_FALSE(b.activableHabilidad);
    EXPECT_EQ(Spawned(2, front), c.burst) << c.relative.y;
  }
}

TEST_F(BallFlightTest, WaterSplashesFromNineAndTakesTheAbilityFromTen) {
  struct Case {
    float speed2;
    bool splash;
    bool spent;
  };
  const Case cases[] = {
      {8.9f, false, false}, {9, true, false}, {9.5f, true, false}, {10, true, true}, {30, true, true}};
  SceneObject& water = Trigger("Water", {-30, 20});
  int sounds = 0;
  for (const Case& c : cases) {
    Ball& b = ThrowArmed(0);
    b.rb->SetVelocity({std::sqrt(c.speed2), 0});
    SceneObject* front = Pool(0).front();
    Collider& other = *water.GetComponent<Collider>();
    ComponentEvents::TriggerBegin(b, other);
    // Met again by its other collider in the same frame: counted once.
    ComponentEvents::TriggerBegin(b, other);
    EXPECT_EQ(Spawned(0, front), c.splash) << c.speed2;
    EXPECT_EQ(Pool(0).front() == front, !c.splash) << c.speed2;
    EXPECT_EQ(b.activableHabilidad, !c.spent) << c.speed2;
    EXPECT_EQ(b.col2->Enabled(), !c.spent) << c.speed2;
    EXPECT_EQ(SpriteState(b) == 3, c.spent) << c.speed2;
    sounds += c.spent;
    EXPECT_EQ(SoundCount("efecto_04_agua"), sounds) << c.speed2;
  }
}

TEST_F(BallFlightTest, BoundsFreezeTheCharacterAndGrassIsCut) {
  Ball& b = ThrowArmed(3);
  SceneObject& grass = Trigger("GrassInteractive", {4, -9});
  SceneObject* front = Pool(5).front();
  ComponentEvents::TriggerBegin(b, *grass.GetComponent<Collider>());
  EXPECT_FALSE(grass.ActiveSelf());
  EXPECT_TRUE(Spawned(5, front));
  EXPECT_NEAR(front->Position().x, 4, 1e-4f);
  EXPECT_NEAR(front->Position().y, -9, 1e-4f);
  EXPECT_EQ(SoundCount("efecto_23_pasto"), 1);
  EXPECT_TRUE(b.activableHabilidad);

  SceneObject& bounds = Trigger("Limites", {60, 0});
  ComponentEvents::TriggerBegin(b, *bounds.GetComponent<Collider>());
  EXPECT_TRUE(b.rb->IsKinematic());
  EXPECT_FALSE(b.rb->IsAwake());
  EXPECT_FALSE(b.col->Enabled());
  EXPECT_FALSE(b.col2->Enabled());
  EXPECT_FALSE(b.colHabilidad->Enabled());
  EXPECT_FALSE(b.activableHabilidad);
  const Vec2 at = b.Object().Position().xy();
  RunFrames(30);
  EXPECT_EQ(b.Object().Position().xy(), at);
}

}  // namespace
}  // namespace flight_test
