// The base of every component that puts something on screen: sprites,
// trails, particle emitters and the spline terrain.
//
// Each frame, after every other phase (platform/scene.h gives the order),
// the drawing facility walks the active scene depth first (roots in order,
// children in sibling order) and asks every enabled drawable on an object
// active in the hierarchy to append its geometry. What is drawn later covers
// what is drawn earlier; the order is: camera depth, then sorting order
// (lower first), then the walk's order. A disabled drawable ("hidden") keeps
// its state and is simply not drawn.
#pragma once

#include "platform/assets.h"
#include "platform/scene.h"

namespace engine { class DrawList; class RenderSystem; }

class Drawable : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The material drawn with; none draws plainly. A dissolving material
  // (platform/material.h) makes the drawable's pixels dissolve by its
  // parameter.
  MaterialRef Material() const { return material_; }
  void SetMaterial(MaterialRef material) { material_ = material; }

 protected:
  Drawable() = default;

 private:
  friend class engine::RenderSystem;
  // Appends this frame's geometry. Runs in the drawing phase only; it must
  // not change the scene (no activation, creation or destruction).
  virtual void AppendTo(engine::DrawList& list) = 0;

  int sortingOrder_ = 0;
  MaterialRef material_;
};
