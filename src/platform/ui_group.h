// A group over a subtree of interface elements: its alpha multiplies the
// colour of every graphic under it, its interactable flag switches off every
// control under it, and with BlocksRaycasts off nothing under it catches the
// pointer (presses pass to what lies behind). Groups nest: alphas multiply,
// and one non-interactable group above is enough to switch a control off.
// The group also acts on graphics and controls of its own object.
#pragma once

#include "platform/scene.h"

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  // Over the object's own groups and its ancestors' (enabled groups only).
  static float AlphaAt(const SceneObject& object);
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksRaycastsAt(const SceneObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};
