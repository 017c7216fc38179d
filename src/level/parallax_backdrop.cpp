#include "level/parallax_backdrop.h"

#include <algorithm>
#include <cmath>

#include "menu/level_manager.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace {

// Neighbouring copies overlap by this much (at least a texel of a wide
// scenery sprite), or the filtered edge of each copy shows as a faint seam.
float SeamOverlap(float width) { return std::max(0.05f, width * 0.002f); }

// A stretched sky reaches a little past the view, so that a frame of
// lag in the zoom never shows the clear colour at its edge.
constexpr float kCoverMargin = 1.08f;

float Step(const BackdropLayer& r, float width) {
  return r.spacing > 0 ? r.spacing : std::max(width - SeamOverlap(width), width * 0.5f);
}

// Copies needed for a view of half-width `halfWidth`, whatever the phase.
int CopiesFor(const BackdropLayer& r, float halfWidth) {
  if (r.cover) return 1;
  const float width = SpriteMetricsOf(r.sprite).size.x;
  if (!(width > 0)) return 0;
  return static_cast<int>(std::ceil((2 * halfWidth + width) / Step(r, width))) + 1;
}

// Half the view's size on the plane `depth` ahead of the camera.
Vec2 HalfView(const Camera& camera, float depth) {
  const Vec3 corner = camera.ViewportToWorldPoint({1, 1, depth});
  const Vec3 centre = camera.ViewportToWorldPoint({0.5f, 0.5f, depth});
  return {std::fabs(corner.x - centre.x), std::fabs(corner.y - centre.y)};
}

int MapOfLevel(int nivel, int maps) {
  const int map = nivel > 0 ? (nivel - 1) / ParallaxBackdrop::kLevelsPerMap : 0;
  return std::clamp(map, 0, maps - 1);
}

}  // namespace

const std::vector<SpriteRenderer*>& ParallaxBackdrop::Copies(int map, int layer) const {
  return built_.at(static_cast<std::size_t>(map)).layers.at(static_cast<std::size_t>(layer)).copies;
}

void ParallaxBackdrop::OnFirstFrame() {
  if (!maps) return;
  Scene& scene = Object().GetScene();
  // The widest view expected, at the play plane's usual distance.
  const float aspect = std::max(
      kWidestAspect,
      Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 0.f);
  const float depth = camera ? Object().Position().z - camera->Object().Position().z : 10.f;
  const float halfWidth = std::fabs(depth) * std::tan(kWidestFieldOfView * 0.5f * 3.14159265f / 180.f) * aspect;
  for (const BackdropMap& m : *maps) {
    Map built;
    built.root = &scene.CreateObject("Mapa", &Object());
    built.root->SetActive(false);
    for (const BackdropLayer& r : m.layers) {
      Layer layer;
      layer.record = &r;
      layer.root = &scene.CreateObject("Capa", built.root);
      Grow(layer, CopiesFor(r, halfWidth));
      built.layers.push_back(std::move(layer));
    }
    built_.push_back(std::move(built));
  }
}

void ParallaxBackdrop::Grow(Layer& layer, int count) {
  Scene& scene = Object().GetScene();
  while (static_cast<int>(layer.copies.size()) < count) {
    SceneObject& o = scene.CreateObject("Copia", layer.root);
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite(layer.record->sprite);
    sprite.SetMaterial(layer.record->material);
    sprite.SetColor({1, 1, 1, 1});
    sprite.SetSortingOrder(layer.record->sortingOrder);
    sprite.SetEnabled(false);
    layer.copies.push_back(&sprite);
  }
}

void ParallaxBackdrop::OnFrame() {
  if (!camera || built_.empty()) return;
  drifted_ += Time::DeltaTime();
  const int map = MapOfLevel(LevelManager::nivel, static_cast<int>(built_.size()));
  if (map != shown_) {
    for (std::size_t i = 0; i < built_.size(); ++i) built_[i].root->SetActive(static_cast<int>(i) == map);
    camera->SetBackgroundColor((*maps)[static_cast<std::size_t>(map)].sky);
    shown_ = map;
  }
  const Vec3 at = camera->Object().Position();
  const Vec2 halfView = HalfView(*camera, Object().Position().z - at.z);
  for (Layer& layer : built_[static_cast<std::size_t>(map)].layers) Place(layer, at, halfView, drifted_);
}

// Positions are local to this object, which stands in front of the camera:
// a layer meant to stand at world x X stands at local X - camera x.
void ParallaxBackdrop::Place(Layer& layer, Vec3 cam, Vec2 halfView, float time) {
  const BackdropLayer& r = *layer.record;
  const SpriteMetrics m = SpriteMetricsOf(r.sprite);
  if (!(m.size.x > 0 && m.size.y > 0)) return;

  if (r.cover) {
    Grow(layer, 1);
    const Vec2 size{2 * halfView.x * kCoverMargin, 2 * halfView.y * kCoverMargin};
    SceneObject& o = layer.copies[0]->Object();
    o.SetLocalScale({size.x / m.size.x, size.y / m.size.y, 1});
    o.SetLocalPosition({(m.pivot.x - 0.5f) * size.x, (m.pivot.y - 0.5f) * size.y, 0});
    layer.copies[0]->SetEnabled(true);
    return;
  }

  const float step = Step(r, m.size.x);
  const float origin = r.x + r.drift * time - r.scrollX * cam.x;
  const float localY = r.y - r.scrollY * cam.y;
  // Copy k stands at origin + k * step and spans from pivot.x * width left
  // of that to the rest of the width right of it; take every k that reaches
  // into the view.
  const float left = -halfView.x - (1 - m.pivot.x) * m.size.x;
  const float right = halfView.x + m.pivot.x * m.size.x;
  const auto first = static_cast<long>(std::floor((left - origin) / step)) + 1;
  const auto last = static_cast<long>(std::ceil((right - origin) / step)) - 1;
  const int count = static_cast<int>(std::max(0L, last - first + 1));
  Grow(layer, count);
  for (int i = 0; i < static_cast<int>(layer.copies.size()); ++i) {
    SpriteRenderer& copy = *layer.copies[static_cast<std::size_t>(i)];
    copy.SetEnabled(i < count);
    if (i < count) copy.Object().SetLocalPosition({origin + static_cast<float>(first + i) * step, localY, 0});
  }
}
