#include "level/level_solids.h"

#include <algorithm>
#include <numeric>

#include "objects/bloque_formas.h"
#include "platform/sprite.h"

namespace {

std::string Record(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// A capsule of `size`, standing on its longer axis, as three outlines.
void AddCapsule(std::vector<ColliderOutline>& out, Vec2 centre, Vec2 size) {
  const float r = std::min(size.x, size.y) / 2;
  const float reach = std::max(size.x, size.y) / 2 - r;
  const Vec2 axis = size.x > size.y ? Vec2{1, 0} : Vec2{0, 1};
  out.push_back(CircleOutline(centre + axis * reach, r));
  if (reach <= 0) return;
  out.push_back(CircleOutline(centre - axis * reach, r));
  out.push_back(BoxOutline(centre, size.x > size.y ? Vec2{2 * reach, 2 * r} : Vec2{2 * r, 2 * reach}, 0));
}

OutlineBox BoundsOf(const LevelSolid& s) {
  OutlineBox b = s.outlines.front().Bounds();
  for (const ColliderOutline& o : s.outlines) b.Add(o.Bounds());
  return b;
}

bool Overlap(const LevelSolid& a, const LevelSolid& b) {
  for (const ColliderOutline& p : a.outlines)
    for (const ColliderOutline& q : b.outlines)
      if (OutlinesOverlap(p, q)) return true;
  return false;
}

}  // namespace

bool OutlinesOverlap(const ColliderOutline& a, const ColliderOutline& b) { return OverlapDepth(a, b) > kOverlapSlack; }

Vec2 TankColliderSize(const FondosSo& tankAnimation, const AssetRegistry& assets) {
  if (!tankAnimation.spriteDefault) return SpriteMetrics{}.size;
  return SpriteMetricsOf(assets.Describe(tankAnimation.spriteDefault)).size;
}

Vec2 BalloonColliderSize(const ObjectPollingSO& catalogue, const AssetRegistry& assets) {
  const auto& tipos = catalogue.contenedorTiposGlobos;
  if (tipos.empty() || tipos.front().fondos.empty()) return {0.9f, 1.3f};
  const Vec2 art = SpriteMetricsOf(assets.Describe(tipos.front().fondos.front())).size;
  return {art.x * 0.9f, art.y * 0.9f};
}

std::vector<LevelSolid> SolidsOf(const NivelesSo& level, const ObjectPollingSO& catalogue, Vec2 tankSize,
                                 Vec2 balloonSize) {
  std::vector<LevelSolid> out;
  for (std::size_t i = 0; i < level.posicionesBloques.size(); ++i) {
    const PosicionesBloques& r = level.posicionesBloques[i];
    const BloquesSo& tipo = catalogue.contenedorTipoBloques.at(static_cast<std::size_t>(r.tipoDeBloque));
    const Vec2 at = r.posicionesBloques.xy();
    LevelSolid s{{}, Record("posicionesBloques", i)};
    if (tipo.polyColider) s.outlines.push_back(PolygonOutline(at, PuntosCuna(), r.rotacionesObjectosZ));
    if (tipo.circleColider) s.outlines.push_back(CircleOutline(at, tipo.circleColiderSize));
    if (tipo.boxColider) s.outlines.push_back(BoxOutline(at, tipo.boxColiderSize, r.rotacionesObjectosZ));
    if (!s.outlines.empty()) out.push_back(std::move(s));
  }
  for (std::size_t i = 0; i < level.posicionesEnemigos.size(); ++i) {
    const PosicionesEnemigos& r = level.posicionesEnemigos[i];
    const Vec2 size = catalogue.contenedorTipoEnemigos.at(static_cast<std::size_t>(r.tipoDeEnemigo)).sizeBoxCollider2D;
    out.push_back({{BoxOutline(r.posicionesEnemigos.xy(), size, 0)}, Record("posicionesEnemigos", i)});
  }
  for (std::size_t i = 0; i < level.posicionesTanques.size(); ++i) {
    const PosicionesTanques& r = level.posicionesTanques[i];
    out.push_back(
        {{BoxOutline(r.posicionesTanques.xy(), tankSize, r.rotacionTanques)}, Record("posicionesTanques", i)});
  }
  for (std::size_t i = 0; i < level.posicionesGlobos.size(); ++i) {
    LevelSolid s{{}, Record("posicionesGlobos", i)};
    AddCapsule(s.outlines, level.posicionesGlobos[i].posicionesGlobos.xy(), balloonSize);
    out.push_back(std::move(s));
  }
  return out;
}

std::optional<std::pair<std::size_t, std::size_t>> FirstOverlap(const std::vector<LevelSolid>& solids) {
  // Swept along x: only solids whose bounds meet in x are measured.
  std::vector<OutlineBox> bounds;
  bounds.reserve(solids.size());
  for (const LevelSolid& s : solids) bounds.push_back(BoundsOf(s));
  std::vector<std::size_t> order(solids.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return bounds[a].min.x < bounds[b].min.x; });
  std::optional<std::pair<std::size_t, std::size_t>> first;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const OutlineBox& a = bounds[order[i]];
    for (std::size_t j = i + 1; j < order.size() && bounds[order[j]].min.x < a.max.x - kOverlapSlack; ++j) {
      const OutlineBox& b = bounds[order[j]];
      if (b.min.y >= a.max.y - kOverlapSlack || a.min.y >= b.max.y - kOverlapSlack) continue;
      if (!Overlap(solids[order[i]], solids[order[j]])) continue;
      std::pair<std::size_t, std::size_t> found{std::min(order[i], order[j]), std::max(order[i], order[j])};
      if (!first || found < *first) first = found;
    }
  }
  return first;
}
