#include "menu/level_pages.h"

#include <string>

#include "menu/level_manager.h"
#include "menu/level_manager_so.h"
#include "menu/templates/menu_widgets.h"
#include "platform/time.h"
#include "platform/ui_graphics.h"

namespace {
// The tint of the control of the page not shown.
constexpr ColorF kDimmed{0.55f, 0.6f, 0.75f, 1};
// What a closed level's press is told, and for how long.
constexpr ColorF kAviso{1, 0.62f, 0.35f, 1};
constexpr float kDecirSegundos = 2.5f;
}  // namespace

void LevelPages::OnActivate() {
  shownFrom = kPageStarts[0];
  Refresh();
}

void LevelPages::ShowPage(int min) {
  LevelManager::levelManager->ActualizarBotonesNiveles(min);
  shownFrom = min;
  Refresh();
}

void LevelPages::Decir(const std::string& text) {
  heading->SetText(text);
  heading->SetColor(kAviso);
  decirHasta_ = Time::TimeSinceStart() + kDecirSegundos;
}

void LevelPages::OnFrame() {
  if (decirHasta_ >= 0 && Time::TimeSinceStart() >= decirHasta_) Refresh();
}

void LevelPages::Refresh() {
  decirHasta_ = -1;
  heading->SetColor(MenuWidgets::kOro);
  const LevelManagerSO& so = *LevelManager::levelManager->levelManagerSO;
  heading->SetText("Map " + std::to_string(so.num / LevelManagerSO::kNivelesPorMapa + 1));
  for (std::size_t i = 0; i < pageControls.size(); ++i)
    pageControls[i]->SetColor(kPageStarts[i] == shownFrom ? MenuWidgets::kBlanco : kDimmed);
}
