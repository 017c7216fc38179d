#include "engine/render/draw_list.h"

#include <algorithm>

#include "platform/material.h"
#include "platform/scene.h"

namespace engine {

void DrawList::Clear() {
  passes.clear();
  world.clear();
  order.clear();
  overlay.clear();
  texts.clear();
  vertices.clear();
  indices.clear();
  // Points into world, whose elements are gone by now; AddVertex and AddTriangle would write
  // through it.
  open_ = nullptr;
}

DrawItem& DrawList::BeginWorldItem(DrawKind kind, const Component& source, int sortingOrder) {
  DrawItem& item = world.emplace_back();
  item.kind = kind;
  item.object = &source.Object();
  item.source = &source;
  item.sortingOrder = sortingOrder;
  item.firstVertex = static_cast<std::uint32_t>(vertices.size());
  item.firstIndex = static_cast<std::uint32_t>(indices.size());
  // This pointer and the returned reference hold only until the next world item is appended, which
  // may move the vector's storage.
  open_ = &item;
  return item;
}

std::uint32_t DrawList::AddVertex(const DrawVertex& v) {
  vertices.push_back(v);
  if (open_) ++open_->vertexCount;
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  if (open_) open_->indexCount += 3;
}

void DrawList::AddQuadIndices(std::uint32_t first) {
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

static ColorRgba8 ToBytes(ColorF c) {
  // Clamping comes first because converting an out-of-range float to a byte is undefined. Adding
  // 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
  auto b = [](float v) { return static_cast<std::uint8_t>(Clamp(v, 0, 1) * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void DrawList::AddOverlayQuad(const OverlayQuad& quad) {
  open_ = nullptr;
  DrawItem& item = overlay.emplace_back();
  item.kind = DrawKind::kQuad;
  item.source = quad.source;
  item.sprite = quad.sprite;
  item.texture = quad.texture;
  item.material = quad.material;
  item.dissolve = Material::DissolveAmount(quad.material);
  item.color = quad.color;
  // Takes the box enclosing the corners, so a rotated quad reports its outer extent. Corners from
  // (10, 20) to (30, 60) give position (20, 40) and size (20, 40).
  Vec2 lo = quad.corners[0], hi = quad.corners[0];
  for (const Vec2& c : quad.corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  item.position = Vec3((lo + hi) * 0.5f, 0);
  item.size = hi - lo;
  item.firstVertex = static_cast<std::uint32_t>(vertices.size());
  item.firstIndex = static_cast<std::uint32_t>(indices.size());
  ColorRgba8 color = ToBytes(quad.color);
  for (int i = 0; i < 4; ++i) vertices.push_back({Vec3(quad.corners[i], 0), quad.uvs[i], color});
  item.vertexCount = 4;
  std::uint32_t f = item.firstVertex;
  // Appended directly, with the count set by hand, since no item is open for AddTriangle to count
  // on. With f = 8 the indices are 8, 9, 10, 8, 10, 11.
  for (std::uint32_t i : {f, f + 1, f + 2, f, f + 2, f + 3}) indices.push_back(i);
  item.indexCount = 6;
}

void DrawList::AddOverlayRect(RectF rect, SpriteRef sprite, ColorF color, const void* source, RectF uv) {
  OverlayQuad q;
  q.corners[0] = {rect.x, rect.y};
  q.corners[1] = {rect.x + rect.width, rect.y};
  q.corners[2] = {rect.x + rect.width, rect.y + rect.height};
  q.corners[3] = {rect.x, rect.y + rect.height};
  q.uvs[0] = {uv.x, uv.y};
  q.uvs[1] = {uv.x + uv.width, uv.y};
  q.uvs[2] = {uv.x + uv.width, uv.y + uv.height};
  q.uvs[3] = {uv.x, uv.y + uv.height};
  q.sprite = sprite;
  q.color = color;
  q.source = source;
  AddOverlayQuad(q);
}

std::vector<const DrawItem*> DrawList::WorldInOrder() const {
  std::vector<const DrawItem*> out;
  out.reserve(order.size());
  for (std::uint32_t i : order) out.push_back(&world[i]);
  return out;
}

const DrawItem* DrawList::FindSprite(SpriteRef sprite) const {
  for (std::uint32_t i : order)
    if (world[i].sprite == sprite) return &world[i];
  return nullptr;
}

const DrawItem* DrawList::FindBySource(const void* source) const {
  for (std::uint32_t i : order)
    if (world[i].source == source) return &world[i];
  for (const DrawItem& item : overlay)
    if (item.source == source) return &item;
  return nullptr;
}

ColorRgba8 ToColorBytes(ColorF c) { return ToBytes(c); }

}  // namespace engine
