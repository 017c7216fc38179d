// Reads the menu's two authored assets from the content folder:
//   level_select.json   LevelManagerSO: spritesBotones (6 sprites),
//                       botonesMenuNiveles (one record per map, at least
//                       cantidadMapas), prefaps (the map button and level
//                       button templates, by name), numeros (at least 42
//                       entries, entry k the text of k + 1), cantidadMapas
//                       (1 or 2)
//   configuracion.json  ConfiguracionSo: simulationMode2D (0, 1 or 2),
//                       targetFrameRate (-1 or 1 to 1000), SyncCount (0, 1
//                       or 2), and optionally cantidadAnimacionesInicial and
//                       cantidadSecuenciasInicial (50 and 15 when left out)
// Every authoring error is refused with one message naming the file, the
// record and the field. The level select's template references are resolved
// by the caller once the templates are registered.
#pragma once

#include <string>

#include "platform/assets.h"

struct ConfiguracionSo;
struct LevelManagerSO;

// Returns "" or the message of the first refusal.
std::string LoadMenuContent(const std::string& contentDir, const AssetRegistry& assets, LevelManagerSO& levelSelect,
                            ConfiguracionSo& configuracion);
