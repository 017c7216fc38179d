/*
 * Draws terrain from two cached stages. RebuildGeometry makes the local mesh and looks up its
 * images, PlaceInWorld transforms the vertices, and AppendTo copies them into the draw list as one
 * fill item and one item per edge run. A rebuild counter and the object's transform version tell
 * AppendTo when the world vertices are out of date, so terrain that stays still is not transformed
 * again.
 */
#include "engine/render/draw_list.h"
#include "engine/render/terrain_geometry.h"
#include "platform/material.h"
#include "platform/terrain.h"

void TerrainRenderer::RebuildGeometry() {
  geometry_ = engine::BuildTerrainGeometry(spline_, engine::ProfileParamsOf(profile_));
  // Cleared first, so that images of an earlier profile do not remain when the profile is now
  // null.
  fillSprite_ = {};
  edgeSprites_.clear();
  if (profile_) {
    const AssetDesc& desc = AssetRegistry::Get().Describe(profile_);
    // Part 0 is the fill and the rest are edges, in the order ProfileParamsOf uses for edgeRepeat;
    // one spriteIndex has to select matching entries in both.
    if (!desc.parts.empty()) fillSprite_ = AssetRegistry::Get().Sprite(desc.parts[0]);
    for (std::size_t i = 1; i < desc.parts.size(); ++i)
      edgeSprites_.push_back(AssetRegistry::Get().Sprite(desc.parts[i]));
  }
  ++rebuildCount_;
}

void TerrainRenderer::PlaceInWorld() {
  const SceneObject& o = Object();
  const Vec3 pos = o.Position();
  const Vec3 scale = o.LossyScale();
  const Rotation2 rot(o.Rotation());
  auto place = [&](const std::vector<TerrainVertex>& local, std::vector<Vec3>& world) {
    world.clear();
    world.reserve(local.size());
    for (const TerrainVertex& v : local) {
      Vec2 p = rot.Apply({v.position.x * scale.x, v.position.y * scale.y});
      world.emplace_back(pos.x + p.x, pos.y + p.y, pos.z);
    }
  };
  place(geometry_.fill, worldFill_);
  place(geometry_.edge, worldEdge_);
  worldPosition_ = pos;
  // Records which rebuild and transform these vertices came from; AppendTo compares both before
  // reusing them.
  worldRebuild_ = rebuildCount_;
  worldTransform_ = o.TransformVersion();
}

void TerrainRenderer::AppendTo(engine::DrawList& list) {
  if (geometry_.fill.empty()) return;
  if (worldRebuild_ != rebuildCount_ || worldTransform_ != Object().TransformVersion()) PlaceInWorld();
  const Vec3 pos = worldPosition_;
  float dissolve = Material::DissolveAmount(Material());
  ColorRgba8 c = engine::ToColorBytes(color_);
  auto begin = [&](engine::DrawKind kind, SpriteRef sprite) -> engine::DrawItem& {
    engine::DrawItem& item = list.BeginWorldItem(kind, *this, SortingOrder());
    item.sprite = sprite;
    item.material = Material();
    item.dissolve = dissolve;
    item.color = color_;
    item.position = pos;
    return item;
  };

  begin(engine::DrawKind::kTerrainFill, fillSprite_);
  // The mesh indices count from zero, so they are shifted past the vertices already in the list:
  // with 100 present, index 3 becomes 103.
  std::uint32_t base = static_cast<std::uint32_t>(list.vertices.size());
  for (std::size_t i = 0; i < worldFill_.size(); ++i) list.AddVertex({worldFill_[i], geometry_.fill[i].uv, c});
  for (std::size_t i = 0; i + 2 < geometry_.fillIndices.size(); i += 3)
    list.AddTriangle(base + geometry_.fillIndices[i], base + geometry_.fillIndices[i + 1],
                     base + geometry_.fillIndices[i + 2]);

  // The edge vertices are shared by the runs; each run is its own item so
  // that it can show its own image.
  std::uint32_t edgeBase = 0;
  bool first = true;
  for (const TerrainEdgeRun& run : geometry_.edgeRuns) {
    SpriteRef sprite;
    // An index outside the edge images falls back to the last one; with no edge images the sprite
    // stays null.
    if (run.spriteIndex >= 0 && static_cast<std::size_t>(run.spriteIndex) < edgeSprites_.size())
      sprite = edgeSprites_[static_cast<std::size_t>(run.spriteIndex)];
    else if (!edgeSprites_.empty())
      sprite = edgeSprites_.back();
    engine::DrawItem& item = begin(engine::DrawKind::kTerrainEdge, sprite);
    if (first) {
      edgeBase = static_cast<std::uint32_t>(list.vertices.size());
      for (std::size_t i = 0; i < worldEdge_.size(); ++i) list.AddVertex({worldEdge_[i], geometry_.edge[i].uv, c});
      first = false;
    } else {
      // Later runs add no vertices, so their item is pointed at the block the first run added.
      item.firstVertex = edgeBase;
      item.vertexCount = static_cast<std::uint32_t>(geometry_.edge.size());
    }
    for (std::uint32_t i = 0; i < run.indexCount; i += 3) {
      const auto* idx = &geometry_.edgeIndices[run.firstIndex + i];
      list.AddTriangle(edgeBase + idx[0], edgeBase + idx[1], edgeBase + idx[2]);
    }
  }
}
