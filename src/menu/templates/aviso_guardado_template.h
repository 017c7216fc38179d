// The save notice's object (menu/aviso_guardado.h): the root "AvisoGuardado"
// with a Canvas drawn over the menu's and the match's (sorting order 900,
// under the curtain), its panel "PanelAvisoGuardado" at the top of the
// screen, under the top controls: a dark card with an orange edge, the
// title "TituloAvisoGuardado" and the reason "MotivoAvisoGuardado". The
// panel lets presses through to what lies under it.
#pragma once

#include "platform/scene.h"

class DatosSO;

inline constexpr const char* kAvisoGuardadoTemplateName = "AvisoGuardado";
inline constexpr int kAvisoGuardadoSortingOrder = 900;

ObjectTemplate AvisoGuardadoTemplate(DatosSO* datosSO);
