#include "engine/sdl/sprite_crop.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectF OpaqueBounds(const RgbaImage& image) {
  const int w = image.width, h = image.height;
  if (w < 2 || h < 2) return {0, 0, 1, 1};
  int left = w, right = -1, bottom = h, top = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
    for (int x = 0; x < w; ++x)
      if (row[static_cast<std::size_t>(x) * 4 + 3] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
      }
  }
  if (right < 0) return {0, 0, 0, 0};
  // Texel c is sampled at c / (w - 1); a texel beyond the last visible one
  // still blends into the pixels between them.
  auto at = [](int texel, int size) {
    return std::clamp(static_cast<float>(texel) / static_cast<float>(size - 1), 0.f, 1.f);
  };
  const float u0 = at(left - 1, w), u1 = at(right + 1, w), v0 = at(bottom - 1, h), v1 = at(top + 1, h);
  return {u0, v0, u1 - u0, v1 - v0};
}

bool CropQuad(DrawVertex* q, std::size_t count, const RectF& bounds) {
  if (count != 6 || bounds.width <= 0 || bounds.height <= 0) return false;
  if (bounds.x <= 0 && bounds.y <= 0 && bounds.width >= 1 && bounds.height >= 1) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawVertex& v = q[i];
    if (v.uv.x < 0 || v.uv.x > 1 || v.uv.y < 0 || v.uv.y > 1) return false;
    if (v.color.r != q[0].color.r || v.color.g != q[0].color.g || v.color.b != q[0].color.b ||
        v.color.a != q[0].color.a)
      return false;
  }
  // position = p0 + a * (p1 - p0) + b * (p2 - p0), where uv - uv0 = a * d1 + b * d2.
  const Vec2 uv0 = q[0].uv, d1 = q[1].uv - uv0, d2 = q[2].uv - uv0;
  const float det = d1.x * d2.y - d1.y * d2.x;
  if (std::fabs(det) < 1e-6f) return false;
  const Vec3 p0 = q[0].position, e1 = q[1].position - p0, e2 = q[2].position - p0;
  auto place = [&](Vec2 uv) {
    const Vec2 d = uv - uv0;
    const float a = (d.x * d2.y - d.y * d2.x) / det, b = (d1.x * d.y - d1.y * d.x) / det;
    return p0 + e1 * a + e2 * b;
  };
  // Every vertex on that map, or the quad is not an affine image of its
  // rectangle (a tolerance of a thousandth of its size).
  const float size = std::max({std::fabs(e1.x), std::fabs(e1.y), std::fabs(e2.x), std::fabs(e2.y)});
  for (std::size_t i = 3; i < count; ++i) {
    const Vec3 off = place(q[i].uv) - q[i].position;
    if (std::max({std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)}) > 1e-3f * size) return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 uv{std::clamp(q[i].uv.x, bounds.x, bounds.x + bounds.width),
                  std::clamp(q[i].uv.y, bounds.y, bounds.y + bounds.height)};
    q[i].position = place(uv);
    q[i].uv = uv;
  }
  return true;
}

}  // namespace engine
