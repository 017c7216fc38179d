// Tweens of other facilities' components (drawing, physics, sound), in a
// runtime with physics, tweens and drawing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_system.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace {

// Every test gets a fresh runtime and scene. The references below are initialised from runtime, so
// it must stay declared before them.
class FacilityTweenTest : public ::testing::Test {
 protected:
  // The asset registry and the materials are shared by the whole process, so what an earlier test
  // left there has to go before this one starts.
  FacilityTweenTest() {
    AssetRegistry::Get().Clear();
    Material::ResetAll();
  }
  ~FacilityTweenTest() override { AssetRegistry::Get().Clear(); }

  // A step of 0.125 s is exact in binary, so half a second is four frames with no rounding, and
  // the exact comparisons at the end of a tween can hold.
  engine::Runtime runtime{std::make_unique<engine::FixedStepBackend>(0.125f)};
  engine::PhysicsSystem& physics = runtime.AddModule<engine::PhysicsSystem>();
  engine::TweenSystem& tweens = runtime.AddModule<engine::TweenSystem>();
  engine::RenderSystem& render = runtime.AddModule<engine::RenderSystem>();
  Scene& scene = runtime.Scenes().Active();
};

TEST_F(FacilityTweenTest, SpriteColourAndAlpha) {
  SceneObject& o = scene.CreateObject("sprite");
  auto& sprite = o.AddComponent<SpriteRenderer>();
  Tween::Color(sprite, {0.2f, 0.4f, 0.6f, 1}, 0.5f);
  runtime.RunForSeconds(0.5f);
  EXPECT_EQ(sprite.Color(), (ColorF{0.2f, 0.4f, 0.6f, 1}));
  // The delay and the tween take half a second each, hence the run of one second. The colour
  // components must keep the values the first tween gave them.
  Tween::Alpha(sprite, 0, 0.5f).SetDelay(0.5f);
  runtime.RunForSeconds(1);
  EXPECT_EQ(sprite.Color(), (ColorF{0.2f, 0.4f, 0.6f, 0}));  // the tint untouched
}

// The zoom pulse of a launch: down by 2 within 0.5 s, back after a 1 s delay.
TEST_F(FacilityTweenTest, FieldOfViewPulse) {
  SceneObject& o = scene.CreateObject("camera");
  auto& camera = o.AddComponent<Camera>();
  camera.SetFieldOfView(110);
  Tween::FieldOfView(camera, 108, 0.5f);
  // Both tweens are created at once on the same camera. This one waits out its delay and must not
  // write before 1 s, so the camera rests at 108 from 0.5 s to 1 s and is back at 110 at 2 s.
  Tween::FieldOfView(camera, 110, 1).SetDelay(1);
  runtime.RunForSeconds(0.5f);
  EXPECT_EQ(camera.FieldOfView(), 108);
  runtime.RunForSeconds(0.5f);
  EXPECT_EQ(camera.FieldOfView(), 108);
  runtime.RunForSeconds(1);
  EXPECT_EQ(camera.FieldOfView(), 110);
}

TEST_F(FacilityTweenTest, MaterialParameterByName) {
  MaterialRef m = AssetRegistry::Get().AddMaterial({"level", "dissolve", {{"_DissolveSpriteDesaparecer", 0}}, {}});
  float atCompletion = -1;
  Tween::MaterialFloat(m, "_DissolveSpriteDesaparecer", 1, 1).SetDelay(1.5f).OnComplete([&] {
    atCompletion = Material::GetFloat(m, "_DissolveSpriteDesaparecer");
  });
  runtime.RunForSeconds(1.5f);
  EXPECT_EQ(Material::GetFloat(m, "_DissolveSpriteDesaparecer"), 0);
  runtime.RunForSeconds(0.5f);
  const float half = Material::GetFloat(m, "_DissolveSpriteDesaparecer");
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 1);
  runtime.RunForSeconds(0.5f);
  EXPECT_EQ(atCompletion, 1);
}

// The spin ability: a kinematic body turned through the physics step.
TEST_F(FacilityTweenTest, BodyRotationGoesThroughThePhysicsStep) {
  SceneObject& o = scene.CreateObject("spinner");
  auto& body = o.AddComponent<Rigidbody>();
  o.AddComponent<CircleCollider>(0.5f);
  body.SetKinematic(true);
  int turns = 0;
  // Each pass is a full turn of -360 in one second, so half a second at linear speed asks for
  // -180. The step callback counts passes, not frames.
  Tween::Rotate(body, -360, 1).SetEase(Ease::kLinear).SetLoops(2).OnStepComplete([&] { ++turns; });
  runtime.RunForSeconds(0.5f);
  // The tween asked for -180 in the tween phase; the body gets there in the
  // next frame's step, and the object follows the body.
  const float asked = o.Rotation();
  runtime.RunFrame();
  EXPECT_NEAR(o.Rotation(), -180, 1e-3f);
  // The rotation seen before the extra frame must differ from the one after it, which shows that
  // the tween does not turn the object directly.
  EXPECT_NE(asked, o.Rotation());
  // With the 0.5 s and the one frame before it this makes 2.125 s, just past the two passes.
  runtime.RunForSeconds(1.5f);
  EXPECT_EQ(turns, 2);
}

TEST_F(FacilityTweenTest, ColliderRadiusGrowsFromItsValue) {
  SceneObject& o = scene.CreateObject("blast");
  auto& circle = o.AddComponent<CircleCollider>(0.f);
  // The radius starts at 0, so halfway to 2 it is 1.
  Tween::Radius(circle, 2, 0.5f).SetEase(Ease::kLinear);
  runtime.RunForSeconds(0.25f);
  EXPECT_NEAR(circle.Radius(), 1, 1e-5f);
  runtime.RunForSeconds(0.25f);
  EXPECT_EQ(circle.Radius(), 2);
}

TEST_F(FacilityTweenTest, MusicVolumeFade) {
  AudioSource& music = scene.CreateObject("music").AddComponent<AudioSource>();
  music.SetVolume(1);
  Tween::Volume(music, 0.3f, 0.5f);
  // Only bounds are checked halfway, as the default ease decides the exact volume there.
  runtime.RunForSeconds(0.25f);
  EXPECT_GT(music.Volume(), 0.3f);
  EXPECT_LT(music.Volume(), 1);
  runtime.RunForSeconds(0.25f);
  EXPECT_EQ(music.Volume(), 0.3f);
}

}  // namespace
