// One skin's button on the skins screen (the catalogue's templates 6 and 7,
// menu/templates/boton_skin_template.h): the button, the image that shows the
// skin, the mark shown while it is the chosen skin and the skin's number.
// The skins screen (menu/compra_skins.h) attaches what a press does and
// shows or hides the mark.
#pragma once

#include <cstdint>

#include "platform/scene.h"

class Button;
class Image;

class BotonSkin : public Component {
 public:
  Button* boton = nullptr;
  Image* imagenSkin = nullptr;
  SceneObject* imagenSeleccionado = nullptr;
  std::int32_t tipoSkin = 0;

  Button*& Boton() { return boton; }
  Image*& ImagenSkin() { return imagenSkin; }
  SceneObject*& ImagenSeleccionado() { return imagenSeleccionado; }
  std::int32_t& TipoSkin() { return tipoSkin; }
};
