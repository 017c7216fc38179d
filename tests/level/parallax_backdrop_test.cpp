// The match backdrop: layers slide at their own rates as the camera moves,
// repeat to fill the view at any zoom, drift, and change with the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/headless/headless_runtime.h"
#include "level/parallax_backdrop.h"
#include "menu/level_manager.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace {

class ParallaxBackdropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    rt_ = engine::MakeHeadlessRuntime();
    AssetRegistry& a = AssetRegistry::Get();
    sky_ = a.AddSprite({"sky", "sky.svg", {{"width", 1}, {"height", 1}}, {}});
    far_ = a.AddSprite({"far", "far.svg", {{"width", 40}, {"height", 10}}, {}});
    near_ = a.AddSprite({"near", "near.svg", {{"width", 12}, {"height", 4}, {"pivotX", 0}}, {}});
    other_ = a.AddSprite({"other", "other.svg", {{"width", 30}, {"height", 8}}, {}});

    BackdropMap day;
    day.sky = {0.5f, 0.8f, 0.9f, 1};
    day.layers = {{sky_, {}, 0, 0, 0, 0, 0, 0, true, -100},
                  {far_, {}, 0.1f, 1, 5, -6, 0, 0, false, -90},
                  {near_, {}, 0.4f, 0.5f, 0, -8, 0, 0.5f, false, -80}};
    BackdropMap dusk;
    dusk.sky = {0.3f, 0.2f, 0.4f, 1};
    dusk.layers = {{other_, {}, 0.2f, 1, 0, -5, 32, 0, false, -90}};
    maps_ = {day, dusk};

    Scene& scene = SceneManager::ActiveScene();
    SceneObject& camObject = scene.CreateObject("Camara");
    camObject.SetPosition({6, -1, -10});
    camera_ = &camObject.AddComponent<Camera>();
    camera_->SetFieldOfView(108);
    SceneObject& fondo = scene.CreateObject("Fondo", &camObject);
    fondo.SetLocalPosition({0, 0, 10});
    backdrop_ = &fondo.AddComponent<ParallaxBackdrop>();
    backdrop_->maps = &maps_;
    backdrop_->camera = camera_;
    LevelManager::nivel = 1;
  }
  void TearDown() override {
    rt_.runtime.reset();
    AssetRegistry::Get().Clear();
    LevelManager::nivel = 1;
  }

  std::vector<SpriteRenderer*> Shown(int map, int layer) const {
    std::vector<SpriteRenderer*> out;
    for (SpriteRenderer* s : backdrop_->Copies(map, layer))
      if (s->Enabled() && s->Object().ActiveInHierarchy()) out.push_back(s);
    return out;
  }
  float FirstX(int map, int layer) const { return Shown(map, layer).front()->Object().Position().x; }
  Vec2 HalfView() const {
    const Vec3 corner = camera_->ViewportToWorldPoint({1, 1, 10});
    const Vec3 centre = camera_->ViewportToWorldPoint({0.5f, 0.5f, 10});
    return {corner.x - centre.x, corner.y - centre.y};
  }
  // The shown copies of a layer stand one step apart, each reaches into the
  // view, and the next copy past either end would not.
  void ExpectCovers(int map, int layer, float step) const {
    const auto shown = Shown(map, layer);
    ASSERT_FALSE(shown.empty());
    const SpriteMetrics m = SpriteMetricsOf(shown.front()->Sprite());
    const float left = camera_->Object().Position().x - HalfView().x;
    const float right = camera_->Object().Position().x + HalfView().x;
    auto leftEdge = [&](float x) { return x - m.pivot.x * m.size.x; };
    auto rightEdge = [&](float x) { return x + (1 - m.pivot.x) * m.size.x; };
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const float x = shown[i]->Object().Position().x;
      if (i > 0) {
        EXPECT_NEAR(x - shown[i - 1]->Object().Position().x, step, 1e-3) << i;
      }
      EXPECT_TRUE(leftEdge(x) < right && rightEdge(x) > left) << "copy " << i << " at " << x << " is out of view";
    }
    EXPECT_LE(rightEdge(shown.front()->Object().Position().x - step), left);
    EXPECT_GE(leftEdge(shown.back()->Object().Position().x + step), right);
  }

  engine::HeadlessRuntime rt_;
  SpriteRef sky_, far_, near_, other_;
  std::vector<BackdropMap> maps_;
  Camera* camera_ = nullptr;
  ParallaxBackdrop* backdrop_ = nullptr;
};

constexpr float kFarStep = 40 - 0.08f;  // the width less the seam overlap
constexpr float kNearStep = 12 - 0.05f;

// Two x positions of one repeating pattern of copies `step` apart, compared
// modulo the step.
void ExpectSamePattern(float a, float b, float step) {
  float d = a - b;
  d -= step * std::round(d / step);
  EXPECT_NEAR(d, 0, 1e-3) << a << " against " << b;
}

TEST_F(ParallaxBackdropTest, LayersSlideAtTheirOwnRatesAsTheCameraMoves) {
  rt_->RunFrame();
  ASSERT_EQ(backdrop_->MapShown(), 0);
  const float far0 = FirstX(0, 1), near0 = FirstX(0, 2);
  const float farY = Shown(0, 1).front()->Object().Position().y;
  const float nearY = Shown(0, 2).front()->Object().Position().y;
  const Vec3 sky0 = Shown(0, 0).front()->Object().Position();

  // The camera pans 10 right and rises 2: on screen the far layer slides 1
  // left and the near one 4 (their rates); in the world the far layer keeps
  // its height (scrollY 1) and the near one rises half the camera's rise.
  camera_->Object().SetPosition({16, 1, -10});
  rt_->RunFrame();
  const float drift = 0.5f / 60;  // one frame of the near layer's drift
  ExpectSamePattern(FirstX(0, 1), far0 + 9, kFarStep);
  ExpectSamePattern(FirstX(0, 2), near0 + 6 + drift, kNearStep);
  EXPECT_NEAR(Shown(0, 1).front()->Object().Position().y, farY, 1e-4);
  EXPECT_NEAR(Shown(0, 2).front()->Object().Position().y, nearY + 1, 1e-4);
  // The sky stays centred on the camera.
  const Vec3 sky1 = Shown(0, 0).front()->Object().Position();
  EXPECT_NEAR(sky1.x - sky0.x, 10, 1e-4);
  EXPECT_NEAR(sky1.y - sky0.y, 2, 1e-4);
  ExpectCovers(0, 1, kFarStep);
  ExpectCovers(0, 2, kNearStep);
}

TEST_F(ParallaxBackdropTest, CopiesFillTheViewAtEveryZoomAndPosition) {
  for (float fov : {100.f, 112.f}) {
    for (float x : {-40.f, 0.f, 7.3f, 95.f}) {
      SCOPED_TRACE(testing::Message() << "fov " << fov << ", x " << x);
      camera_->SetFieldOfView(fov);
      camera_->Object().SetPosition({x, -2, -10});
      rt_->RunFrame();
      ExpectCovers(0, 1, kFarStep);
      ExpectCovers(0, 2, kNearStep);
      // The sky is stretched over the whole view.
      const SceneObject& sky = Shown(0, 0).front()->Object();
      const Vec2 half = HalfView();
      EXPECT_GE(sky.LossyScale().x, 2 * half.x);
      EXPECT_GE(sky.LossyScale().y, 2 * half.y);
      EXPECT_NEAR(sky.Position().x, x, 1e-3);
    }
  }
  // A view far wider than the one planned for gets more copies.
  const std::size_t before = backdrop_->Copies(0, 2).size();
  camera_->SetFieldOfView(170);
  rt_->RunFrame();
  EXPECT_GT(backdrop_->Copies(0, 2).size(), before);
  ExpectCovers(0, 2, kNearStep);
}

TEST_F(ParallaxBackdropTest, CloudsDriftWithGameTimeAndStopWhenPaused) {
  rt_->RunFrame();
  const float start = FirstX(0, 2);
  rt_->RunFrames(60);
  ExpectSamePattern(FirstX(0, 2), start + 0.5f, kNearStep);
  Time::SetTimeScale(0);
  rt_->RunFrames(60);
  ExpectSamePattern(FirstX(0, 2), start + 0.5f, kNearStep);
  Time::SetTimeScale(1);
}

TEST_F(ParallaxBackdropTest, EachMapShowsItsOwnLayersAndSky) {
  struct Case {
    int nivel, map;
  };
  for (Case k : {Case{1, 0}, Case{42, 0}, Case{43, 1}, Case{84, 1}, Case{200, 1}, Case{0, 0}}) {
    SCOPED_TRACE(k.nivel);
    LevelManager::nivel = k.nivel;
    rt_->RunFrame();
    EXPECT_EQ(backdrop_->MapShown(), k.map);
    EXPECT_EQ(camera_->BackgroundColor().b, maps_[static_cast<std::size_t>(k.map)].sky.b);
    EXPECT_EQ(Shown(0, 1).empty(), k.map != 0);
    EXPECT_EQ(Shown(1, 0).empty(), k.map != 1);
  }
  LevelManager::nivel = 43;
  rt_->RunFrame();
  ExpectCovers(1, 0, 32);  // an authored spacing wider than the sprite leaves gaps between copies
}

}  // namespace
