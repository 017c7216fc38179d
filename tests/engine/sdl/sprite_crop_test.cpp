// Cutting a sprite's quad to the part of its image that shows: the part is
// one texel wider than the visible texels, and a quad is cut only where the
// cut keeps every pixel inside as it was (an affine image of its rectangle,
// one colour, coordinates within the image).
#include "engine/sdl/sprite_crop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::DrawVertex;

// A w x h image, transparent but for the texels of [x0, x1] x [y0, y1].
engine::RgbaImage Patch(int w, int h, int x0, int x1, int y0, int y1) {
  engine::RgbaImage image;
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + 3] =
          255;
  return image;
}

TEST(SpriteCropTest, OpaqueBoundsAreOneTexelWiderThanWhatShows) {
  // 11 texels a side: texel c is sampled at c / 10.
  const RectF inner = engine::OpaqueBounds(Patch(11, 11, 3, 6, 5, 5));
  EXPECT_FLOAT_EQ(inner.x, 0.2f);
  EXPECT_FLOAT_EQ(inner.width, 0.5f);  // 0.2 to 0.7
  EXPECT_FLOAT_EQ(inner.y, 0.4f);
  EXPECT_FLOAT_EQ(inner.height, 0.2f);
  const RectF edge = engine::OpaqueBounds(Patch(11, 11, 0, 10, 0, 2));
  EXPECT_EQ(edge, (RectF{0, 0, 1, 0.3f}));
  EXPECT_EQ(engine::OpaqueBounds(Patch(11, 11, 0, -1, 0, -1)).width, 0) << "transparent all over";
}

// A quad of two triangles over the image's rectangle, placed by `at`.
template <class At>
std::vector<DrawVertex> Quad(At at) {
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<DrawVertex> q;
  for (int i : {0, 1, 2, 0, 2, 3}) q.push_back({at(uv[i]), uv[i], {255, 255, 255, 255}});
  return q;
}

TEST(SpriteCropTest, AQuadIsCutWhereItsImageShowsAndKeepsItsMapping) {
  // Turned by 30 degrees, 4 by 2 units, at (10, 5, 3).
  const float c = std::cos(0.5236f), s = std::sin(0.5236f);
  auto at = [&](Vec2 uv) {
    const float x = uv.x * 4, y = uv.y * 2;
    return Vec3{10 + x * c - y * s, 5 + x * s + y * c, 3};
  };
  std::vector<DrawVertex> q = Quad(at);
  const RectF bounds{0.25f, 0.5f, 0.5f, 0.25f};
  ASSERT_TRUE(engine::CropQuad(q.data(), q.size(), bounds));
  for (const DrawVertex& v : q) {
    EXPECT_GE(v.uv.x, 0.25f - 1e-6f);
    EXPECT_LE(v.uv.x, 0.75f + 1e-6f);
    EXPECT_GE(v.uv.y, 0.5f - 1e-6f);
    EXPECT_LE(v.uv.y, 0.75f + 1e-6f);
    const Vec3 want = at(v.uv);
    EXPECT_NEAR(v.position.x, want.x, 1e-4f);
    EXPECT_NEAR(v.position.y, want.y, 1e-4f);
    EXPECT_NEAR(v.position.z, want.z, 1e-4f);
  }
}

TEST(SpriteCropTest, QuadsThatTheCutWouldChangeAreLeftWhole) {
  auto flat = [](Vec2 uv) { return Vec3{uv.x * 4, uv.y * 2, 0}; };
  const RectF bounds{0.25f, 0.25f, 0.5f, 0.5f};
  struct Case {
    const char* name;
    std::vector<DrawVertex> quad;
  };
  std::vector<Case> cases;
  cases.push_back({"a corner of another colour", Quad(flat)});
  cases.back().quad[2].color = {255, 0, 0, 255};
  cases.push_back({"coordinates past the image", Quad(flat)});
  for (DrawVertex& v : cases.back().quad) v.uv = v.uv * 2;
  cases.push_back({"not an affine image (a trapezoid)", Quad([](Vec2 uv) {
                     return Vec3{uv.x * (4 - 2 * uv.y), uv.y * 2, 0};
                   })});
  for (const Case& c : cases) {
    std::vector<DrawVertex> q = c.quad;
    EXPECT_FALSE(engine::CropQuad(q.data(), q.size(), bounds)) << c.name;
    for (std::size_t i = 0; i < q.size(); ++i) {
      EXPECT_EQ(q[i].uv, c.quad[i].uv) << c.name;
      EXPECT_EQ(q[i].position, c.quad[i].position) << c.name;
    }
  }
  std::vector<DrawVertex> whole = Quad(flat);
  EXPECT_FALSE(engine::CropQuad(whole.data(), whole.size(), RectF{0, 0, 1, 1})) << "nothing to cut";
}

}  // namespace
