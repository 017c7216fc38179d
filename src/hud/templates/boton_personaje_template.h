// A match card (catalogue slot 1): the widget tree the card needs. The card's
// behaviour (the BotonPersonaje component with its sprites, count, lock and
// press) comes with the card deck; until then the tree is only drawn.
//   "BotonPersonaje"     RectTransform 130 x 170, CanvasGroup, Button (its
//                        target is the background)
//     "FondoRect"        Image (rectangular background)
//     "MarcoRect"        Image (rectangular frame)
//     "FondoCirculo"     Image (circular background)
//     "MarcoCirculo"     Image (circular frame)
//     "Personaje"        Image (portrait)
//     "Cantidad"         Text (cards left)
//     "Block"            Image (lock overlay), inactive
//       "NivelRequerido" Text (required player level)
#pragma once

#include "platform/scene.h"

inline constexpr const char* kBotonPersonajeTemplateName = "BotonPersonaje";

ObjectTemplate BotonPersonajeTemplate();
