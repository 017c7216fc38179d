// A map button of the level select. Its template (menu/templates/
// boton_mapas_template.h) wires the fields and binds the button's press to
// BotonAccion.
//
// BotonAccion, in this order: the open map's first level becomes
// (the number in textNumero) x 42 - 42 (LevelManagerSO::num); the map panel
// (the parent of LevelManager::menuMisionesTransform) is hidden and the level
// panel (the parent of menuMisionesBotones) shown; the grid shows the map's
// first page; interface sound 1 plays.
//
// While the map is closed its lock overlay (block) takes the press instead
// (Bloqueado): the button wobbles, the control sound plays and the overlay
// says for 2.5 s how many stars open the map and how many are missing.
//
// It reaches the menu through LevelManager::levelManager, so it must live in
// the menu scene after the controller's creation step.
#pragma once

#include "platform/scene.h"

class Button;
class Image;
class Text;

class BotonMapas : public Component {
 public:
  Image* imageFondo = nullptr;  // ours: the map's landscape inside the frame
  Image* imageMarco = nullptr;
  Image* imageMarcoNumero = nullptr;
  Image* imageUIEnemigo = nullptr;
  Image* imageUIEnemigoOjos = nullptr;
  SceneObject* block = nullptr;  // shown while the map is closed
  Text* textNumero = nullptr;
  Text* textStarts = nullptr;       // the map's stars, "N/126"; its parent is the star display
  Text* textStartsBlock = nullptr;  // the map's star requirement
  Button* boton = nullptr;
  Text* aviso = nullptr;  // inside block, on its own panel: what a press on the closed map is told

  static constexpr float kAvisoSegundos = 2.5f;

  void BotonAccion();
  void Bloqueado();

 protected:
  void OnFrame() override;

 private:
  float avisoHasta_ = -1;  // when the message goes (TimeSinceStart)
};
