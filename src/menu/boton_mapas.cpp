#include "menu/boton_mapas.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "menu/level_manager_so.h"
#include "platform/time.h"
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

void BotonMapas::Bloqueado() {
  LevelManager& menu = *LevelManager::levelManager;
  const LevelManagerSO& so = *menu.levelManagerSO;
  const int needed = std::atoi(textStartsBlock->String().c_str());
  const int missing = std::max(0, needed - so.startTotal);
  aviso->SetText(std::to_string(needed) + " stars open map " + textNumero->String() + "\n" + std::to_string(missing) +
                 " more to go");
  aviso->Object().Parent()->SetActive(true);
  avisoHasta_ = Time::TimeSinceStart() + kAvisoSegundos;
  menu.SacudirBoton(Object());
}

void BotonMapas::OnFrame() {
  if (avisoHasta_ >= 0 && Time::TimeSinceStart() >= avisoHasta_) {
    avisoHasta_ = -1;
    aviso->Object().Parent()->SetActive(false);
  }
}
