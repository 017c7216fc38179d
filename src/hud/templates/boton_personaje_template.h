// A match card (catalogue slot 1): a BotonPersonaje on the widget tree it
// reads, 130 x 170 canvas units.
//   "BotonPersonaje"     RectTransform, CanvasGroup, Button (its target is
//                        the background), BotonPersonaje
//     "FondoRect"        Image (rectangular background; catches the press)
//     "MarcoRect"        Image (rectangular frame)
//     "FondoCirculo"     Image (circular background)
//     "MarcoCirculo"     Image (circular frame)
//     "Personaje"        Image (portrait)
//     "Cantidad"         Text (cards left)
//     "Block"            the lock overlay, inactive: a shade over the card,
//       "Candado"          a padlock drawn from a ring and two plain boxes,
//       "NivelRequerido"   Text (the level the type needs)
// Only the background catches the pointer, so a press anywhere on the card
// reaches the card's control.
#pragma once

#include "platform/scene.h"

inline constexpr const char* kBotonPersonajeTemplateName = "BotonPersonaje";

ObjectTemplate BotonPersonajeTemplate();
