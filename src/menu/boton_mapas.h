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

  void BotonAccion();
};
