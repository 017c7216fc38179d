// The cap on the drawing resolution: the same frame drawn smaller and
// stretched over the window, viewports and bars where they were.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/demo_scene.h"
#include "engine/sdl/frame_pixels.h"
#include "platform/camera.h"
#include "platform/material.h"

namespace {

using testing_frames::Near;
using testing_frames::PixelAt;
using testing_frames::Rgb;
using testing_frames::Show;

class DrawingCapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    Material::ResetAll();
    std::string error;
    wr = engine::MakeWindowedRuntime(testing_frames::TestWindowOptions(kWidth, kHeight), error);
    ASSERT_TRUE(wr.runtime) << error;
    demo = BuildDemoScene(wr.runtime->Scenes().Active(), false);
    // A view with bars above and below, as a narrow window gets.
    demo.camera->SetRect({0, 0.25f, 1, 0.5f});
    // The first frame still settles; later ones differ only by the sparks.
    wr.runtime->RunFrames(2);
  }
  void TearDown() override {
    wr.runtime.reset();
    AssetRegistry::Get().Clear();
  }

  // Pixels that differ between two frames, and the mean difference per
  // channel.
  static int Changed(const engine::RgbaImage& a, const engine::RgbaImage& b, double* mean = nullptr) {
    int changed = 0;
    long long sum = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb p = PixelAt(a, x, y), q = PixelAt(b, x, y);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        changed += !Near(p, q, 2);
      }
    if (mean) *mean = static_cast<double>(sum) / (kWidth * kHeight * 3);
    return changed;
  }

  static constexpr int kWidth = 800, kHeight = 450;
  engine::WindowedRuntime wr;
  DemoScene demo;
};

TEST_F(DrawingCapTest, CappedFrameIsTheSamePictureStretched) {
  const engine::RgbaImage full = testing_frames::Shoot(wr);
  Screen::SetMaxDrawingSize(400, 300);  // the window's proportions make it 400 x 225
  const engine::RgbaImage capped = testing_frames::Shoot(wr);
  ASSERT_EQ(capped.width, kWidth);
  ASSERT_EQ(capped.height, kHeight);
  EXPECT_EQ(Screen::Width(), kWidth);
  // A cap the window fits within draws at full size again.
  Screen::SetMaxDrawingSize(1920, 1080);
  const engine::RgbaImage uncapped = testing_frames::Shoot(wr);

  double mean = 0;
  const int softened = Changed(full, capped, &mean);
  const int moved = Changed(full, uncapped);
  // The same picture, softer at every edge: drawn at half size.
  EXPECT_LT(mean, 6);
  EXPECT_GT(softened, 10 * moved + 1000) << "the capped frame looks drawn at full size";
  // The bars stay black, the view where it was.
  for (int y : {20, 100, 350, 430}) EXPECT_TRUE(Near(PixelAt(capped, 400, y), {0, 0, 0}, 1)) << y;
  for (int y : {120, 330}) EXPECT_FALSE(Near(PixelAt(capped, 400, y), {0, 0, 0}, 10)) << y;
}

}  // namespace
