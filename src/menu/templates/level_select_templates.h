// The two button templates of the level select (LevelManagerSO::prefaps),
// registered under these names:
//   "BotonMapas"  a map button, 320 x 400: the map's landscape on the root
//                 (with the Button and BotonMapas), then "EnemigoUI",
//                 "EnemigoOjos", the frame "Marco", the number badge
//                 "MarcoNumero" with "Numero", the star display "Estrellas"
//                 with "TextoEstrellas", and the closed overlay "Bloqueo"
//                 with a lock and the requirement "Requisito"; its press
//                 runs BotonMapas::BotonAccion.
//   "BotonNivel"  a level button, 150 x 150: an Image and a Button on the
//                 root, child 0 the star image, child 1 the number text.
// Sprites are looked up by name when a template is instantiated (the frame
// "mapa_marco", the badge "mapa_numero", the overlay "mapa_bloqueo", the lock
// "candado", the star "estrella"); a name the content lacks draws a plain
// rectangle.
#pragma once

#include "platform/template_registry.h"

inline constexpr const char* kBotonMapasTemplateName = "BotonMapas";
inline constexpr const char* kBotonNivelTemplateName = "BotonNivel";

void RegisterLevelSelectTemplates(TemplateRegistry& registry = TemplateRegistry::Get());
