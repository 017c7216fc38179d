#include "menu/boton_mapas.h"

#include <cstdlib>

#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "menu/level_manager_so.h"
#include "platform/ui_graphics.h"

void BotonMapas::BotonAccion() {
  LevelManager& menu = *LevelManager::levelManager;
  LevelManagerSO& so = *menu.levelManagerSO;
  so.num = std::atoi(textNumero->String().c_str()) * LevelManagerSO::kNivelesPorMapa - LevelManagerSO::kNivelesPorMapa;
  menu.menuMisionesTransform->Parent()->SetActive(false);
  menu.menuMisionesBotones->Parent()->SetActive(true);
  menu.ActualizarBotonesNiveles(1);
  AudioManager::UI(1);
}
