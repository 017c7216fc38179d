/*
 * Reuses the canvas's CanvasGroup or adds one, gives it to UIManager, then runs four builders
 * whose order decides what covers what.
 */
#include "hud/templates/match_interface.h"

#include "hud/templates/match_interface_parts.h"
#include "hud/ui_manager.h"
#include "platform/ui.h"

void BuildMatchInterface(SceneObject& canvas, UIManager& ui) {
  CanvasGroup* group = canvas.GetComponent<CanvasGroup>();
  ui.canvasGroup = group ? group : &canvas.AddComponent<CanvasGroup>();
  // Drawn in this order: the pause panel over everything.
  MatchInterface::BuildPlayHud(canvas, ui);
  MatchInterface::BuildWinScreen(canvas, ui);
  MatchInterface::BuildLossScreen(canvas, ui);
  MatchInterface::BuildPauseScreen(canvas, ui);
}
