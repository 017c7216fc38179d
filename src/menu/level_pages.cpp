/*
 * Keeps the heading and the page controls' tint in step with the grid. Activation resets only the
 * mark and heading, while ShowPage refills the grid before marking the page.
 */
#include "menu/level_pages.h"

#include <string>

#include "menu/level_manager.h"
#include "menu/level_manager_so.h"
#include "menu/templates/menu_widgets.h"
#include "platform/ui_graphics.h"

namespace {
// The tint of the control of the page not shown.
constexpr ColorF kDimmed{0.55f, 0.6f, 0.75f, 1};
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

void LevelPages::Refresh() {
  const LevelManagerSO& so = *LevelManager::levelManager->levelManagerSO;
  // Integer division: num 0 gives map 1 and num 42 gives map 2. num must be set before the panel
  // is activated, or the heading names the previous map.
  heading->SetText("Map " + std::to_string(so.num / LevelManagerSO::kNivelesPorMapa + 1));
  for (std::size_t i = 0; i < pageControls.size(); ++i)
    pageControls[i]->SetColor(kPageStarts[i] == shownFrom ? MenuWidgets::kBlanco : kDimmed);
}
