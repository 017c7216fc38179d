// The skins screen's two button templates, the catalogue's slots 6 and 7:
//   "BotonSkinPersonaje"  a character skin, tipoSkin 0
//   "BotonSkinHonda"      a slingshot skin, tipoSkin 100, so that the two
//                         kinds are numbered apart
// Each, 210 x 230 canvas units:
//   root          RectTransform, Button (its box is the child "Caja"), BotonSkin
//     "Sombra", "Caja"  the control's shadow and box (menu/templates/shop_widgets.h)
//     "ImagenSkin"      Image: the skin, fitted to its proportions by the screen
//     "Seleccionado"    the mark of the chosen skin, a green disc with a tick,
//                       hidden until the skins screen marks its choice
#pragma once

#include "platform/math.h"
#include "platform/template_registry.h"

inline constexpr const char* kBotonSkinPersonajeTemplateName = "BotonSkinPersonaje";
inline constexpr const char* kBotonSkinHondaTemplateName = "BotonSkinHonda";
// The largest picture a skin button shows.
inline constexpr Vec2 kImagenSkinCaja{170, 190};

ObjectTemplate BotonSkinTemplate(const char* name, int tipoSkin);
// Registers both under their names.
void RegisterBotonSkinTemplates(TemplateRegistry& registry);
