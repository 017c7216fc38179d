// Batching in the OpenGL renderer: items that alternate between textures
// share draw calls, and drawing order survives it (a later item still
// covers an earlier one where they overlap).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/ui.h"

namespace {

using testing_frames::Near;
using testing_frames::Rgb;

class BatchingTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 400, kHeight = 200;

  void SetUp() override {
    AssetRegistry::Get().Clear();
    std::string error;
    wr = engine::MakeWindowedRuntime(testing_frames::TestWindowOptions(kWidth, kHeight), error);
    ASSERT_TRUE(wr.runtime) << error;
  }
  void TearDown() override {
    wr.runtime.reset();
    AssetRegistry::Get().Clear();
  }

  const engine::RgbaImage& Shoot() { return testing_frames::Shoot(wr); }
  static Rgb At(const engine::RgbaImage& img, int x, int y) { return testing_frames::PixelAt(img, x, y); }

  SceneObject& Widget(SceneObject& parent, float x, float y, float w, float h) {
    SceneObject& o = wr.runtime->Scenes().Active().CreateObject("w", &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x, y});
    return o;
  }

  engine::WindowedRuntime wr;
};

// Ten cells, each a red panel, a dark label over it and a blue image over
// the label's right half, all siblings on one canvas: panel, label and image
// alternate between the sprite atlas and the glyph texture thirty times.
TEST_F(BatchingTest, InterleavedImagesAndLabelsShareDrawCallsAndKeepTheirOrder) {
  SceneObject& canvasObject = wr.runtime->Scenes().Active().CreateObject("canvas");
  canvasObject.AddComponent<Canvas>().SetReferenceResolution({kWidth, kHeight});
  const Rgb red{220, 40, 40}, blue{40, 60, 230};
  auto cellOrigin = [](int i) { return std::pair<int, int>{(i % 5) * 80, (i / 5) * 100}; };
  for (int i = 0; i < 10; ++i) {
    auto [x, y] = cellOrigin(i);
    auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    Widget(canvasObject, fx + 5, fy + 5, 70, 90)
        .AddComponent<Image>()
        .SetColor({220 / 255.f, 40 / 255.f, 40 / 255.f, 1});
    auto& label = Widget(canvasObject, fx + 5, fy + 5, 70, 90).AddComponent<Text>();
    label.SetText("HH");
    label.SetFontSize(48);
    label.SetColor({0, 0, 0, 1});
    Widget(canvasObject, fx + 40, fy + 5, 35, 90)
        .AddComponent<Image>()
        .SetColor({40 / 255.f, 60 / 255.f, 230 / 255.f, 1});
  }
  wr.runtime->RunFrame();  // glyphs made and packed
  const engine::RgbaImage& img = Shoot();

  // One texture in all, so one call; the world has nothing to draw.
  EXPECT_LE(wr.renderer->LastDrawCalls(), 2);

  for (int i = 0; i < 10; ++i) {
    auto [x, y] = cellOrigin(i);
    int dark = 0, notBlue = 0;
    // Left half: the label's letters over the panel it was drawn after.
    for (int py = y + 10; py < y + 90; ++py)
      for (int px = x + 8; px < x + 38; ++px) {
        Rgb c = At(img, px, py);
        dark += c.r < 80 && c.g < 80 && c.b < 80;
      }
    // Right half: the blue image drawn after the label hides its letters.
    for (int py = y + 10; py < y + 90; ++py)
      for (int px = x + 42; px < x + 73; ++px) notBlue += !Near(At(img, px, py), blue, 3);
    EXPECT_GT(dark, 40) << "cell " << i << ": the label is missing or under its panel";
    EXPECT_EQ(notBlue, 0) << "cell " << i << ": something drawn before the blue image shows over it";
    // The panel below the letters, still red.
    EXPECT_TRUE(Near(At(img, x + 20, y + 12), red, 3)) << "cell " << i;
  }
}

// Ten run-time textures of distinct colours drawn as a staircase of
// overlapping quads: they all live in the atlas's pages, so the frame takes
// one call, and every step shows its own texture (its edges clamped, not
// its neighbour's), the later one wherever two overlap.
TEST_F(BatchingTest, RunTimeTexturesShareOneCallAndKeepTheirOrder) {
  constexpr int kCount = 10;
  std::vector<Rgb> colours;
  std::vector<engine::TextureId> textures;
  for (int k = 0; k < kCount; ++k) {
    Rgb c{(k * 97 + 30) % 256, (k * 53 + 200) % 256, (k * 151 + 90) % 256};
    colours.push_back(c);
    std::vector<std::uint8_t> rgba;
    for (int p = 0; p < 4; ++p)
      for (int v : {c.r, c.g, c.b, 255}) rgba.push_back(static_cast<std::uint8_t>(v));
    textures.push_back(wr.render->CreateTexture(2, 2, rgba.data()));
  }
  auto left = [](int k) { return 20 + 30 * k; };
  constexpr int kStep = 50;  // each quad covers 20 pixels of the one before
  int key = wr.render->AddOverlaySource([&](engine::DrawList& list) {
    for (int k = 0; k < kCount; ++k) {
      engine::OverlayQuad q;
      auto x0 = static_cast<float>(left(k)), x1 = static_cast<float>(left(k) + kStep);
      q.corners[0] = {x0, 60};
      q.corners[1] = {x1, 60};
      q.corners[2] = {x1, 140};
      q.corners[3] = {x0, 140};
      q.texture = textures[static_cast<std::size_t>(k)];
      q.color = {1, 1, 1, 1};
      list.AddOverlayQuad(q);
    }
  });
  const engine::RgbaImage& img = Shoot();
  wr.render->RemoveOverlaySource(key);

  EXPECT_EQ(wr.renderer->LastDrawCalls(), 1);
  // The pixels along the outer edges sample a texture's edge, clamped there.
  const Rgb first = colours.front(), last = colours.back();
  for (auto [x, y, c] : {std::tuple{left(0), 100, first}, std::tuple{left(kCount - 1) + kStep - 1, 100, last},
                         std::tuple{left(0) + 10, 60, first}, std::tuple{left(0) + 10, 139, first}}) {
    Rgb got = At(img, x, y);
    EXPECT_TRUE(Near(got, c, 3)) << "edge pixel " << x << "," << y << ": " << got.r << "," << got.g << "," << got.b;
  }
  for (int k = 0; k < kCount; ++k) {
    Rgb expected = colours[static_cast<std::size_t>(k)];
    // Where quad k lies over quad k - 1, and where it is not yet covered.
    int overlap = left(k) + 10, own = left(k) + 25;
    if (k > 0) {
      EXPECT_TRUE(Near(At(img, overlap, 100), expected, 3)) << "overlap of quad " << k;
    }
    Rgb got = At(img, own, 100);
    EXPECT_TRUE(Near(got, expected, 3)) << "quad " << k << ": " << got.r << "," << got.g << "," << got.b;
  }
}

}  // namespace
