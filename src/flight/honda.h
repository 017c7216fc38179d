// The slingshot's pouch and the controller of aiming and throwing. One per
// match scene, reachable as Honda::honda; created by the match controller's
// first frame from catalogue slot 2 (flight/templates/honda_template.h).
//
// Steps:
//   OnCreate      Honda::honda = this (inside the match controller's first
//                 frame);
//   OnFirstFrame  creates the 10 trajectory dots (inactive, scales 1.5 down
//                 by 0.15 while above 1: 1.5, 1.35, 1.2, 1.05, then 0.9),
//                 puts the pouch at rest at (1.4, 0.3) under its parent and
//                 reads the power of the player's slingshot level;
//   OnDragStart   a drag on the pouch's collider begins: the card bar slides
//                 out (if isPickable; otherwise, with nothing loaded, the
//                 tutorial shows the player the cards, as for a tap);
//   OnDrag        each pointer move of that drag: the aim, below;
//   OnDragEnd     the pointer is lifted: throw or cancel, below;
//   OnTriggerBegin  the pouch enters a "SonidoElastic" zone: elastic sound 0;
//   OnDestroy     clears Honda::honda.
// ActualizarPosicionAnchor is called by the terrain routine once it has moved
// the slingshot to the level's position; until then anchorPos is (0, 0).
//
// The aim, in this order: camera follow and player control off; the pointer
// converted to the play plane through the game camera; direction and
// rotacion from the anchor; size = the pouch's squared distance from the
// anchor before it moves; the pouch moved to the pointer, held within the
// radius the previous step left; then, with the pointer in the downward
// sector (rotacion -290 to -240) radius 0.43, pouch unrotated and force 5,
// otherwise radius 3.5, the pouch turned to rotacion (once it stands more
// than 0.32 from the anchor) and force = 5 + (power - 5) x d^2 / 3.5^2; the
// bands take the pouch's rotation; the frame tilts up to 15 degrees when
// pulled back (not when pulled forward beyond 0.5); dots 2 to 9 show the
// path at 0.2 .. 0.9 s. While a release would cancel (size <= 2, the very
// test the release makes) no path is shown: the cancel mark, a ring around
// the anchor as wide as the zone where a release cancels, shows instead.
//
// The release throws when the game runs and size > 2 (the pouch stood more
// than sqrt(2) from the anchor when the last step began): the loaded
// character is launched opposite the pull at speed force, the dots hide, the
// frame wobbles (tween sequence id 4), the pouch returns to rest and stays
// idle until the next character is loaded; the card bar returns 2 s later
// while cards are left, and the camera follows the throw. Any other release
// cancels: the pouch returns to rest and is pickable again, the card bar
// returns at once, the player may pan and zoom. A drag none of whose steps
// aimed (the slingshot was not pickable, or the game was held) cancels.
// A throw also hands the character to the previous path (previous_path.h),
// which drops the last throw's path and draws this one as it flies.
//
// All hooks run on the main thread, in the input phase (pointer events) or
// after a physics step (the trigger).
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"
#include "platform/tween.h"

class PreviousPath;

class Honda : public Component {
 public:
  static inline Honda* honda = nullptr;

  float radio = 3.5f;
  float force = 0;
  float rotacion = 0;
  float size = 0;
  Vec2 direction;
  Vec2 mousePos;
  Vec2 cueroInicial{1.4f, 0.3f};
  Vec2 anchorPos;  // (0, 0) until ActualizarPosicionAnchor
  SceneObject* posicionAnchor = nullptr;
  SceneObject* posicionRespawn = nullptr;  // seat of a loaded character
  SceneObject* rotacionHonda = nullptr;    // the frame
  SceneObject* rotacionIzquierda = nullptr;
  SceneObject* rotacionDerecha = nullptr;
  bool isPickable = false;
  ObjectTemplate prefapDots;
  std::vector<SceneObject*> dots;
  SceneObject* marcaCancelar = nullptr;  // the cancel mark, at the anchor
  PreviousPath* trayectoria = nullptr;   // the path of the last throw
  float potenciaHondaMaxima = 23;
  SequenceHandle animacion;

  // anchorPos = the world (x, y) of posicionAnchor.
  void ActualizarPosicionAnchor();
  // Where a character leaving the pouch now at speed force, away from the
  // anchor's far side, stands after `elapsedTime1` s under the world's
  // gravity (unscaled).
  Vec2 calculatePosition(float elapsedTime1) const;
  // Pouch, frame and bands back to rest over 0.25 s; isPickable =
  // activarIsPickable when the pouch arrives.
  void ResetearPosiciones(bool activarIsPickable);
  // The frame's wobble after a throw: -10, 10, -5, 5, 0 degrees, 0.15 s each.
  void AnimacionHonda();
  void Regreso(bool activarIsPickable) { isPickable = activarIsPickable; }
  // Whether a release now would cancel: the cancel mark is shown.
  bool MuestraCancelar() const;
  // Between a drag step that aimed and the release (while the pointer is
  // held: a press the input lost ends it too).
  bool Apuntando() const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnDragStart(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent& e) override;
  // A tap on the pouch does nothing but tell the tutorial of a press on an
  // empty slingshot.
  void OnTap(const PointerEvent& e) override;
  void OnTriggerBegin(Collider& other) override;

 private:
  void Throw();
  void Cancel();
  void HideDots();

  bool apuntando_ = false;
};
