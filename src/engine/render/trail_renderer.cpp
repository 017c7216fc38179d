/*
 * Draws a fading ribbon behind a moving object. Sample drops expired positions and records new
 * ones, oldest first, and AppendTo turns them into a strip with two vertices per point. Width and
 * colour go from head to tail values by a point's age, not by its place in the strip.
 */
#include "platform/trail.h"

#include "engine/render/draw_list.h"
#include "platform/material.h"
#include "platform/time.h"

void TrailRenderer::OnActivate() {
  // A pooled object comes back somewhere else; a trail from where it was
  // last would streak across the screen.
  points_.clear();
}

void TrailRenderer::Sample() {
  // Expiry runs even when not emitting, so a trail that was switched off still shrinks away from
  // its old end.
  const double now = Time::TimeSinceStart();
  while (!points_.empty() && now - points_.front().time > time_) points_.pop_front();
  const Vec3 head = Object().Position();
  if (emitting_) {
    // Measured from the last stored point, so small moves add up: at a minimum of 0.1, steps of
    // 0.04 in a line store a point on the third.
    if (points_.empty() || (head - points_.back().position).Length() >= minVertexDistance_)
      points_.push_back({head, now});
  }
}

void TrailRenderer::AppendTo(engine::DrawList& list) {
  const double now = Time::TimeSinceStart();
  const Vec3 head = Object().Position();

  // The ribbon runs through the stored points and, while emitting, the
  // object's current position as its head.
  std::size_t n = points_.size();
  // A head equal to the newest point is left out, as it would add a piece of zero length with no
  // direction.
  bool withHead = emitting_ && n > 0 && !(points_.back().position == head);
  std::size_t count = n + (withHead ? 1 : 0);
  if (count < 2) return;
  auto at = [&](std::size_t i) { return i < n ? points_[i].position : head; };
  auto ageOf = [&](std::size_t i) {
    double age = i < n ? now - points_[i].time : 0.0;
    return time_ > 0 ? Clamp(static_cast<float>(age / time_), 0, 1) : 0.f;
  };

  engine::DrawItem& item = list.BeginWorldItem(engine::DrawKind::kTrail, *this, SortingOrder());
  item.sprite = sprite_;
  item.material = Material();
  item.dissolve = Material::DissolveAmount(Material());
  item.color = headColor_;
  item.position = head;
  item.size = {headWidth_, headWidth_};

  std::uint32_t first = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The direction runs between both neighbours, which averages the bend; at the ends the point
    // itself stands in for the missing one.
    Vec2 prev = at(i == 0 ? 0 : i - 1).xy(), next = at(i + 1 < count ? i + 1 : i).xy();
    Vec2 dir = (next - prev).Normalized();
    Vec2 normal{-dir.y, dir.x};
    float t = ageOf(i);
    float half = Lerp(headWidth_, tailWidth_, t) * 0.5f;
    ColorRgba8 c = engine::ToColorBytes(Lerp(headColor_, tailColor_, t));
    Vec3 p = at(i);
    // Runs from 0 at the oldest point to 1 at the newest; the count is at least 2 here, so the
    // divisor is not zero.
    float u = static_cast<float>(i) / static_cast<float>(count - 1);
    std::uint32_t a = list.AddVertex({Vec3(p.xy() - normal * half, p.z), {u, 0}, c});
    list.AddVertex({Vec3(p.xy() + normal * half, p.z), {u, 1}, c});
    if (i == 0) first = a;
  }
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    std::uint32_t a = first + i * 2;
    list.AddTriangle(a, a + 2, a + 3);
    list.AddTriangle(a, a + 3, a + 1);
  }
}
