#include "platform/sprite.h"

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/material.h"

namespace {}  // namespace

SpriteMetrics SpriteMetricsOf(const AssetDesc& desc) {
  SpriteMetrics m;
  auto read = [&](const char* key, float fallback) {
    auto it = desc.params.find(key);
    return it == desc.params.end() ? fallback : it->second;
  };
  m.size = {read("width", 1), read("height", 1)};
  m.pivot = {read("pivotX", 0.5f), read("pivotY", 0.5f)};
  return m;
}

// Drawing asks for the metrics of every sprite every frame: they are read
// from the description once and kept by handle until the registry changes.
SpriteMetrics SpriteMetricsOf(SpriteRef sprite) {
  if (!sprite) return {};
  static std::vector<std::optional<SpriteMetrics>> cache;
  static std::uint64_t revision = 0;
  const std::uint64_t now = AssetRegistry::Get().Revision();
  if (revision != now) {
    cache.clear();
    revision = now;
  }
  const auto index = static_cast<std::size_t>(sprite.id);
  if (index >= cache.size()) cache.resize(index + 1);
  if (!cache[index]) cache[index] = SpriteMetricsOf(AssetRegistry::Get().Describe(sprite));
  return *cache[index];
}

void SpriteRenderer::AppendTo(engine::DrawList& list) {
  if (!sprite_) return;
  const SceneObject& o = Object();
  SpriteMetrics m = SpriteMetricsOf(sprite_);
  Vec3 pos = o.Position();
  Vec3 scale = o.LossyScale();
  float rot = o.Rotation();
  const Rotation2 turn(rot);

  engine::DrawItem& item = list.BeginWorldItem(engine::DrawKind::kSprite, *this, SortingOrder());
  item.sprite = sprite_;
  item.material = Material();
  item.dissolve = Material::DissolveAmount(Material());
  item.color = color_;
  item.position = pos;
  item.size = {m.size.x * scale.x, m.size.y * scale.y};
  item.rotation = rot;

  const Vec2 local[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  ColorRgba8 c = engine::ToColorBytes(color_);
  std::uint32_t first = 0;
  for (int i = 0; i < 4; ++i) {
    // Scaling comes before turning, so uneven scale follows the sprite's own axes. With width 2,
    // pivot 0.5 and scale 3, the corners lie at x -3 and 3.
    Vec2 p{(local[i].x - m.pivot.x) * m.size.x * scale.x, (local[i].y - m.pivot.y) * m.size.y * scale.y};
    p = turn.Apply(p);
    // Flipping swaps the image coordinates and leaves the corners alone, so the sprite keeps its
    // place even with an off-centre pivot.
    Vec2 uv{flipX_ ? 1 - local[i].x : local[i].x, flipY_ ? 1 - local[i].y : local[i].y};
    std::uint32_t idx = list.AddVertex({Vec3(pos.x + p.x, pos.y + p.y, pos.z), uv, c});
    if (i == 0) first = idx;
  }
  list.AddQuadIndices(first);
}
