#include "platform/sprite.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "platform/material.h"

SpriteMetrics SpriteMetricsOf(SpriteRef sprite) {
  SpriteMetrics m;
  if (!sprite) return m;
  const AssetDesc& desc = AssetRegistry::Get().Describe(sprite);
  auto read = [&](const char* key, float fallback) {
    auto it = desc.params.find(key);
    return it == desc.params.end() ? fallback : it->second;
  };
  m.size = {read("width", 1), read("height", 1)};
  m.pivot = {read("pivotX", 0.5f), read("pivotY", 0.5f)};
  return m;
}

void SpriteRenderer::AppendTo(engine::DrawList& list) {
  if (!sprite_) return;
  const SceneObject& o = Object();
  if (!(metricsOf_ == sprite_)) {
    metrics_ = SpriteMetricsOf(sprite_);
    metricsOf_ = sprite_;
  }
  const SpriteMetrics& m = metrics_;
  Vec3 pos = o.Position();
  Vec3 scale = o.LossyScale();
  float rot = o.Rotation();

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
  // One sine and cosine for the four corners.
  const float cs = std::cos(rot * kDegToRad), sn = std::sin(rot * kDegToRad);
  std::uint32_t first = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 q{(local[i].x - m.pivot.x) * m.size.x * scale.x, (local[i].y - m.pivot.y) * m.size.y * scale.y};
    Vec2 p{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
    Vec2 uv{flipX_ ? 1 - local[i].x : local[i].x, flipY_ ? 1 - local[i].y : local[i].y};
    std::uint32_t idx = list.AddVertex({Vec3(pos.x + p.x, pos.y + p.y, pos.z), uv, c});
    if (i == 0) first = idx;
  }
  list.AddQuadIndices(first);
}
