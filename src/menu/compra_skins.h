// The skins screen: on its first frame it lays out one button for every
// character skin and every slingshot skin of the catalogue, in the
// catalogue's order, and marks the chosen one of each kind. Pressing a skin
// chooses it: it is stored at once in the settings (data/skins.h), the mark
// moves to it, the button gives a short pulse and the interface's sound 1
// plays; the next match draws it. Pressing the skin already chosen pulses
// it and stores nothing new. Skins are not bought: every skin is free.
// CompraSkins::compraSkins is the instance, set by the creation step and
// cleared when its object goes.
//
// First frame, in order: for each character skin i, a button from the
// catalogue's template 6, its image showing spriteSkinPersonajeUI and its
// tipoSkin the template's own plus i; then the same for each slingshot skin
// with template 7 and spriteSkinHondaUI. The buttons are made in the screen's
// two grids, contendorBotonesSkinsPersonajes and contenedorBotonesSkinsHonda,
// rather than at the top level of the scene, where an interface element
// outside a canvas would never be drawn; each grid lays its buttons out in
// rows, centred, as many to a row as its width holds. They are named
// "SkinPersonaje<i>" and "SkinHonda<i>". Entering the menu scene again makes
// them again.
//
// The grids and the catalogue are authored with the panel
// (menu/templates/compra_skins_panel.h) and set before the object becomes
// active.
#pragma once

#include <vector>

#include "platform/scene.h"

class BotonSkin;
class RectTransform;
struct ContenedorDatos;

class CompraSkins : public Component {
 public:
  static inline CompraSkins* compraSkins = nullptr;
  // The catalogue's template slots of the two kinds of button.
  static constexpr int kPrefapSkinPersonaje = 6;
  static constexpr int kPrefapSkinHonda = 7;

  RectTransform* contendorBotonesSkinsPersonajes = nullptr;
  RectTransform* contenedorBotonesSkinsHonda = nullptr;
  const ContenedorDatos* contenedorDatos = nullptr;

  // The buttons made on the first frame, by kind, in the catalogue's order.
  std::vector<BotonSkin*> botonesPersonajes;
  std::vector<BotonSkin*> botonesHonda;

  // What a press of character skin i, or slingshot skin i, does.
  void ElegirPersonaje(int i);
  void ElegirHonda(int i);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
};
