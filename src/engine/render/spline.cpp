/*
 * Reads and edits a spline's control points by index: an index outside the list reads as a default
 * point and is ignored by the setters and by removal, while insertion clamps it.
 */
#include <algorithm>

#include "platform/terrain.h"

const SplinePoint& Spline::At(int index) const {
  // Static because the caller receives a reference, which has to outlive this call.
  static const SplinePoint kNone{};
  if (index < 0 || index >= GetPointCount()) return kNone;
  return points_[static_cast<std::size_t>(index)];
}

SplinePoint* Spline::Mutable(int index) {
  if (index < 0 || index >= GetPointCount()) return nullptr;
  return &points_[static_cast<std::size_t>(index)];
}

void Spline::InsertPointAt(int index, Vec3 position) {
  // With three points, index 9 appends and index -2 inserts at the front; the count itself is a
  // valid place.
  index = std::clamp(index, 0, GetPointCount());
  SplinePoint p;
  p.position = position;
  points_.insert(points_.begin() + index, p);
}

void Spline::RemovePointAt(int index) {
  if (index < 0 || index >= GetPointCount()) return;
  points_.erase(points_.begin() + index);
}

void Spline::SetPosition(int index, Vec3 p) {
  if (SplinePoint* s = Mutable(index)) s->position = p;
}
void Spline::SetLeftTangent(int index, Vec3 t) {
  if (SplinePoint* s = Mutable(index)) s->leftTangent = t;
}
void Spline::SetRightTangent(int index, Vec3 t) {
  if (SplinePoint* s = Mutable(index)) s->rightTangent = t;
}
void Spline::SetTangentMode(int index, TangentMode mode) {
  if (SplinePoint* s = Mutable(index)) s->mode = mode;
}
void Spline::SetSpriteIndex(int index, int sprite) {
  if (SplinePoint* s = Mutable(index)) s->spriteIndex = sprite;
}
