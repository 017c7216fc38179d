// The play HUD of the match interface and the four controls.
#include "hud/templates/match_interface_parts.h"
#include "hud/ui_manager.h"
#include "platform/ui.h"

namespace MatchInterface {

namespace {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kBottomRight{1, 0};
// Of the panels hanging from the top edge: the HUD panel stands at the
// HUD's y, the pause control beside it.
constexpr float kPanelHeight = 110;
constexpr ColorF kBarBack{0.45f, 0.33f, 0.24f, 0.35f};
// The outcome controls stand a little below the screen's middle.
constexpr float kOutcomeY = -40;
}  // namespace

void BuildPlayHud(SceneObject& canvas, UIManager& ui) {
  RectTransform& hud = Element(canvas, "Hud", kTopLeft, {213, kPanelHeight}, {-ui.hudVector.x, ui.hudVector.y});
  AddImage(hud, "panel_redondeado", kPanel);
  ui.hud = &hud;
  ui.textoMapaNivel = &AddLabel(hud.Object(), "TextoMapaNivel", {0, 0}, {190, 100}, "", 60, kInk);
  ui.textoMapaNivel->SetShrinkToFit(true);

  RectTransform& jugador = Element(canvas, "NivelJugador", kTop, {440, kPanelHeight}, {0, ui.hudVector.y});
  AddImage(jugador, "panel_redondeado", kPanel);
  RectTransform& insignia = Element(jugador.Object(), "InsigniaNivel", kCentre, {104, 104}, {-160, 2});
  AddImage(insignia, "estrella", kWhite);
  // The number stands within the star's body, clear of its points and its
  // outline (the box is as high as a line of the font, whose digits fill
  // about two thirds of it): two digits are drawn smaller.
  ui.textoNivel = &AddLabel(insignia.Object(), "TextoNivel", {0, -4}, {36, 58}, "1", 50, kInk);
  ui.textoNivel->SetShrinkToFit(true);
  RectTransform& barra = Element(jugador.Object(), "BarraNivel", kCentre, {290, 40}, {52, 0});
  AddImage(barra, "barra_redondeada", kBarBack);
  ui.fillNivel = &AddImage(Element(barra.Object(), "FillNivel", kCentre, {290, 40}, {0, 0}), "barra_redondeada",
                           kGreen);
  ui.fillNivel->SetFillMethod(FillMethod::kHorizontal);

  RectTransform& score = Element(canvas, "HudScore", kTopRight, {236, kPanelHeight},
                                 {UIManager::kHudScoreParkedX, ui.hudVector.y});
  AddImage(score, "panel_redondeado", kPanel);
  ui.hudScore = &score;
  ui.textoScore = &AddLabel(score.Object(), "TextoScore", {0, 0}, {210, 100}, "0", 64, kInk);
  ui.textoScore->SetShrinkToFit(true);

  ui.botonActivables = {
      &AddRoundButton(canvas, "NextLevel", kRight, {180, kOutcomeY}, 190, "boton_siguiente",
                      [&ui] { ui.SiguienteNivel(); }),
      &AddRoundButton(canvas, "Pause", kTopLeft, {310, -110}, 120, "boton_pausa", [&ui] { ui.PauseEntrar(); }),
      &AddRoundButton(canvas, "Continue", kBottomRight, {180, 125}, 170, "boton_jugar", [&ui] { ui.BotonSiguiente(); }),
      &AddRoundButton(canvas, "Restart", kLeft, {-150, kOutcomeY}, 170, "boton_reiniciar", [&ui] { ui.Reiniciar(); }),
  };
  // The win screen and the loss routine make them usable; continue comes
  // only after the last enemy's death.
  ui.botonActivables[0]->SetInteractable(false);
  ui.botonActivables[3]->SetInteractable(false);
  ui.botonActivables[2]->Object().SetActive(false);
}

}  // namespace MatchInterface
