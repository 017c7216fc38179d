#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/demo_scene.h"
#include "engine/headless/headless_runtime.h"
#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/camera.h"
#include "platform/material.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/trail.h"
#include "platform/ui.h"

namespace {

using testing_frames::Near;
using testing_frames::Rgb;

class DemoFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    Material::ResetAll();
    std::string error;
    wr = engine::MakeWindowedRuntime(testing_frames::TestWindowOptions(640, 360), error);
    ASSERT_TRUE(wr.runtime) << error;
    demo = BuildDemoScene(wr.runtime->Scenes().Active(), false);
  }
  void TearDown() override {
    wr.runtime.reset();
    AssetRegistry::Get().Clear();
  }

  const engine::RgbaImage& Shoot() { return testing_frames::Shoot(wr); }
  static Rgb At(const engine::RgbaImage& img, int x, int y) { return testing_frames::PixelAt(img, x, y); }
  Rgb AtWorld(const engine::RgbaImage& img, Vec3 world) {
    Vec3 s = demo.camera->WorldToScreenPoint(world);
    return At(img, static_cast<int>(s.x), static_cast<int>(s.y));
  }
  // The screen pixels of the dissolving crate's square (2.5 units wide).
  template <class F>
  void ForCratePixels(F f) {
    Vec3 lo = demo.camera->WorldToScreenPoint({-1.5f - 1.1f, 1.5f - 1.1f, 0});
    Vec3 hi = demo.camera->WorldToScreenPoint({-1.5f + 1.1f, 1.5f + 1.1f, 0});
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) f(x, y);
  }

  engine::WindowedRuntime wr;
  DemoScene demo;
  const Rgb sky{135, 207, 250};
};

TEST_F(DemoFrameTest, FrameShowsSkyTerrainAndSpritesWhereTheyStand) {
  const engine::RgbaImage& img = Shoot();
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 360);
  std::set<int> colours;
  for (std::size_t i = 0; i < img.pixels.size(); i += 4)
    colours.insert(img.pixels[i] << 16 | img.pixels[i + 1] << 8 | img.pixels[i + 2]);
  EXPECT_GT(colours.size(), 50u) << "the frame is nearly blank";

  EXPECT_TRUE(Near(At(img, 320, 350), sky, 3));  // rows run bottom-up: 350 is near the top

  Rgb soil = At(img, 100, 5);
  EXPECT_TRUE(soil.r > soil.g && soil.g > soil.b && soil.r > 80 && soil.r < 160)
      << soil.r << "," << soil.g << "," << soil.b;
  Rgb snowFill = AtWorld(img, {10, -4.5f, 0});
  EXPECT_TRUE(snowFill.b > snowFill.r && snowFill.r > 100) << snowFill.r << "," << snowFill.g << "," << snowFill.b;
  // Above the ground's curve the sky shows again.
  EXPECT_TRUE(Near(AtWorld(img, {-10, -1, 0}), sky, 3));

  Rgb sun = AtWorld(img, {-8, 3.5f, 0});
  EXPECT_TRUE(sun.r > 220 && sun.g > 180 && sun.b < 140) << sun.r << "," << sun.g << "," << sun.b;
  Rgb crate = AtWorld(img, {-6, -1.6f, 0});
  EXPECT_TRUE(crate.r > crate.g && crate.g > crate.b && crate.r - crate.b > 80);
  Rgb ball = AtWorld(img, {4, 2.7f, 0});
  EXPECT_TRUE(ball.r > 180 && ball.g < 90) << ball.r << "," << ball.g << "," << ball.b;

  // One atlas page for everything: a handful of draw calls.
  EXPECT_LE(wr.renderer->LastDrawCalls(), 3);
}

TEST_F(DemoFrameTest, DissolveParameterEatsTheSpriteGrainByGrain) {
  auto shootAt = [&](float amount) {
    Material::SetFloat(demo.dissolve, "_DissolveSpriteDesaparecer", amount);
    return Shoot();
  };
  engine::RgbaImage full = shootAt(1);
  engine::RgbaImage half = shootAt(0.5f);
  engine::RgbaImage gone = shootAt(0);

  int area = 0, shownFull = 0, shownHalf = 0, halfUnchanged = 0, shownGone = 0;
  ForCratePixels([&](int x, int y) {
    ++area;
    if (!Near(At(full, x, y), sky, 12)) ++shownFull;
    if (!Near(At(gone, x, y), sky, 12)) ++shownGone;
    if (!Near(At(half, x, y), sky, 12)) {
      ++shownHalf;
      if (Near(At(half, x, y), At(full, x, y), 4)) ++halfUnchanged;
    }
  });
  EXPECT_GT(shownFull, area * 8 / 10);
  EXPECT_GT(shownHalf, shownFull * 15 / 100);
  EXPECT_LT(shownHalf, shownFull * 85 / 100);
  EXPECT_LT(shownGone, area / 100 + 1);
  // Not a fade: most pixels still drawn are drawn exactly as before.
  EXPECT_GT(halfUnchanged, shownHalf * 6 / 10);
  // The other sprites do not use the material and stay whole.
  EXPECT_TRUE(Near(AtWorld(gone, {-8, 3.5f, 0}), AtWorld(full, {-8, 3.5f, 0}), 2));
}

TEST_F(DemoFrameTest, BurstAndTrailAreDrawn) {
  // The burst went off when the demo started: sparks around the emitter,
  // where the sky showed before.
  demo.burst->Clear();
  const engine::RgbaImage before = Shoot();
  demo.burst->Play();
  const engine::RgbaImage& burst = Shoot();
  Vec3 centre = demo.camera->WorldToScreenPoint({1.5f, -1, 0});
  int sparks = 0;
  for (int y = -40; y <= 40; ++y)
    for (int x = -40; x <= 40; ++x) {
      int px = static_cast<int>(centre.x) + x, py = static_cast<int>(centre.y) + y;
      Rgb now = At(burst, px, py);
      if (!Near(now, At(before, px, py), 20) && now.r > 200 && now.b < 200) ++sparks;
    }
  EXPECT_GT(sparks, 100);

  SceneObject& ball = demo.ball->Object();
  demo.ball->SetEnabled(false);  // the trail alone
  for (int i = 0; i <= 20; ++i) {
    ball.SetPosition({static_cast<float>(i) * 0.2f, 3, 0});
    wr.runtime->RunFrame();
  }
  const engine::RgbaImage& img = Shoot();
  Rgb trail = AtWorld(img, {3.2f, 3, 0});
  EXPECT_TRUE(trail.r > 200 && trail.g > 150 && trail.b < 120) << trail.r << "," << trail.g << "," << trail.b;
  EXPECT_TRUE(Near(AtWorld(img, {3.2f, 3.8f, 0}), sky, 3));  // the ribbon is narrow
}

TEST_F(DemoFrameTest, ButtonAndLabelAreDrawnInTheCorner) {
  wr.runtime->RunFrame();
  const engine::RgbaImage& img = Shoot();
  // The canvas is laid out for 1280 x 720, so on this 640 x 360 window the
  // button spans pixels 15..125 across and 15..50 up.
  Rgb corner = At(img, 18, 18);
  EXPECT_TRUE(corner.r > 220 && corner.g > 120 && corner.g < 160 && corner.b < 80)
      << corner.r << "," << corner.g << "," << corner.b;
  // The caption's white letters (blended into the orange at this small
  // size, so whiter than the button rather than pure white) and the label's
  // dark letters.
  int white = 0, dark = 0;
  for (int y = 15; y < 50; ++y)
    for (int x = 15; x < 125; ++x) white += At(img, x, y).b > 150;
  for (int y = 15; y < 50; ++y)
    for (int x = 135; x < 295; ++x) dark += At(img, x, y).b < 90 && At(img, x, y).r < 60;
  EXPECT_GT(white, 20);
  EXPECT_GT(dark, 20);
}

TEST(DemoInterface, EachPressPlaysTheChimeAndCounts) {
  AssetRegistry::Get().Clear();
  engine::HeadlessRuntime hr = engine::MakeHeadlessRuntime();
  DemoScene demo = BuildDemoScene(hr->Scenes().Active(), false);
  // 1920 x 1080 fits the 1280 x 720 canvas at 1.5: the button's centre is at
  // (30 + 110, 30 + 35) canvas units.
  const Vec2 centre{140 * 1.5f, 65 * 1.5f};
  hr.Script().Tap(2, 0, centre).Tap(6, 0, centre).Tap(10, 0, {900, 900});
  hr->RunFrames(14);
  ASSERT_EQ(hr.Sounds().size(), 2u) << "two presses on the button, one beside it";
  EXPECT_EQ(hr.Sounds()[0].clip, "demo_press");
  EXPECT_EQ(demo.label->String(), "Presses: 2");
  AssetRegistry::Get().Clear();
}

}  // namespace
