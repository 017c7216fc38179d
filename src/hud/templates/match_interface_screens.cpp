// The outcome screens and the pause panel of the match interface.
#include <string>

#include "data/contenedor_datos.h"
#include "hud/spin.h"
#include "hud/templates/match_interface_parts.h"
#include "hud/ui_manager.h"
#include "platform/ui.h"

namespace MatchInterface {

namespace {
constexpr Vec2 kTopRight{1, 1};
constexpr ColorF kDim{0.06f, 0.05f, 0.1f, 0.55f};
constexpr ColorF kGlow{1, 1, 1, 0.7f};

// The three stars of the win screen: the middle one larger and higher, the
// side ones tilted outwards.
struct StarPlace {
  Vec2 at;
  float size;
  float tilt;
};
// Listed from left to right. The glow, the empty star and the filled star of one index all read
// the same entry, so a change here moves the three together.
constexpr StarPlace kStars[3] = {{{-220, -35}, 170, 14}, {{0, -5}, 215, 0}, {{220, -35}, 170, -14}};
// A side star of 170 gets a glow of 255, the middle one of 215 a glow of 322.5.
constexpr float kGlowShare = 1.5f;  // the glow behind a star, of the star's size
constexpr float kCoinSize = 70;

// Returns the same reference it was given, so it can wrap an Element call while the caller goes on
// adding children and images.
RectTransform& Hidden(RectTransform& rect) {
  rect.Object().SetActive(false);
  return rect;
}

// Returns a temporary, so its c_str() is valid only within the expression that calls it.
std::string Numbered(const char* name, int i) { return name + std::to_string(i); }
}  // namespace

void BuildWinScreen(SceneObject& canvas, UIManager& ui) {
  RectTransform& panel = Hidden(Element(canvas, "Estrellas", kCentre, {780, 420}, {0, 70}));
  AddImage(panel, "panel_redondeado", kPanel);
  ui.estrellas = &panel.Object();
  AddLabel(panel.Object(), "Titulo", {0, 160}, {740, 90}, "LEVEL COMPLETE!", 64, kInk);

  RectTransform& glows = Hidden(Element(panel.Object(), "CanvasParticulasUI", kCentre, {780, 420}, {0, 0}));
  ui.canvasParticulasUI = &glows.Object();
  for (int i = 0; i < 3; ++i) {
    const StarPlace& s = kStars[i];
    const float side = s.size * kGlowShare;
    RectTransform& glow = Hidden(
        Element(glows.Object(), Numbered("ParticulasEstrella", i).c_str(), kCentre, {side, side}, s.at));
    AddImage(glow, "rayos_estrella", kGlow).SetRaycastTarget(false);
    glow.Object().AddComponent<Spin>().degreesPerSecond = i == 1 ? -24.f : 24.f;
    ui.particulasEstrellasUI.push_back(&glow.Object());
  }
  for (int i = 0; i < 3; ++i) {
    const StarPlace& s = kStars[i];
    RectTransform& vacia = Element(panel.Object(), Numbered("EstrellaVacia", i).c_str(), kCentre, {s.size, s.size},
                                   s.at);
    AddImage(vacia, "estrella_vacia", kWhite);
    vacia.Object().SetLocalRotation(s.tilt);
    ui.startVacias.push_back(&vacia);
  }
  for (int i = 0; i < 3; ++i) {
    const StarPlace& s = kStars[i];
    RectTransform& llena = Hidden(
        Element(panel.Object(), Numbered("Estrella", i).c_str(), kCentre, {s.size, s.size}, s.at));
    AddImage(llena, "estrella", kWhite);
    llena.Object().SetLocalRotation(s.tilt);
    llena.Object().SetLocalScale({0, 0, 0});
    ui.start.push_back(&llena);
  }
  const auto& resting = ui.contenedorDatos->posicionesCoinsIniciales;
  for (int j = 0; j < 6; ++j) {
    RectTransform& coin = Hidden(Element(panel.Object(), Numbered("Coin", j).c_str(), kCentre, {kCoinSize, kCoinSize},
                                         resting[static_cast<std::size_t>(j)]));
    AddImage(coin, "moneda", kWhite);
    ui.coinsRect.push_back(&coin);
  }

  RectTransform& score = Hidden(Element(canvas, "HudScoreMenuGanaste", kCentre, {440, 130}, {0, -235}));
  AddImage(score, "panel_redondeado", kPanel);
  ui.hudScoreMenuGanaste = &score;
  ui.textoScoreMenuGanaste = &AddLabel(score.Object(), "TextoScoreMenuGanaste", {0, 0}, {400, 120}, "0", 72, kInk);
  ui.textoScoreMenuGanaste->SetShrinkToFit(true);
  ui.winExit = &AddRoundButton(score.Object(), "WinExit", kCentre, {0, -135}, 110, "boton_inicio",
                               [&ui] { ui.Salir(); });
  ui.winExit->SetInteractable(false);

  // The coin counter drops in at the top-right, where the score panel was.
  RectTransform& coins = Hidden(
      Element(canvas, "CoinsRectCoins", kTopRight, {300, 110}, {-230, UIManager::kCoinsGoneY}));
  AddImage(coins, "panel_redondeado", kPanel);
  ui.coinsRectCoins = &coins;
  ui.coinsText = &AddLabel(coins.Object(), "CoinsText", {42, 0}, {180, 100}, "0", 60, kInk);
  ui.coinsText->SetShrinkToFit(true);
  RectTransform& fija = Element(coins.Object(), "CoinsRectFija", kCentre, {84, 84}, {-92, 0});
  AddImage(fija, "moneda", kWhite);
  ui.coinsRectFija = &fija;
}

// The panel hangs from its bottom edge, 150 below the middle of the screen
// when in: so it stays clear of the HUD along the top edge on every shape
// of screen from 4:3 to 21:9.
void BuildLossScreen(SceneObject& canvas, UIManager& ui) {
  RectTransform& panel = Hidden(Element(canvas, "Perdiste", kCentre, {700, 420}, {0, UIManager::kPerdisteGoneY}));
  panel.SetPivot({0.5f, 0});
  AddImage(panel, "panel_redondeado", kPanel);
  ui.perdiste = &panel;
  AddLabel(panel.Object(), "Titulo", {0, 142}, {660, 100}, "LEVEL FAILED", 72, kRed);
  AddImage(Element(panel.Object(), "Enemigo", kCentre, {130, 130}, {0, 30}), "enemigo_mediano", kWhite);
  AddLabel(panel.Object(), "Texto", {0, -65}, {660, 60}, "The enemies still stand", 42, kInk);
  ui.lossExit = &AddRoundButton(panel.Object(), "LossExit", kCentre, {0, -148}, 100, "boton_inicio",
                                [&ui] { ui.Salir(); });
}

void BuildPauseScreen(SceneObject& canvas, UIManager& ui) {
  RectTransform& dim = Hidden(Element(canvas, "Pause", kCentre, {0, 0}, {0, 0}));
  dim.SetAnchors({0, 0}, {1, 1});
  AddImage(dim, "", kDim);
  ui.pause = &dim.Object();
  RectTransform& panel = Element(dim.Object(), "PanelPausa", kCentre, {640, 460}, {0, 20});
  AddImage(panel, "panel_redondeado", kPanel);
  AddLabel(panel.Object(), "Titulo", {0, 130}, {600, 100}, "PAUSED", 80, kInk);
  AddRoundButton(panel.Object(), "PauseRestart", kCentre, {-200, -55}, 150, "boton_reiniciar",
                 [&ui] { ui.Reiniciar(); });
  ui.botonReanudar = &AddRoundButton(panel.Object(), "Resume", kCentre, {0, -55}, 190, "boton_jugar",
                                     [&ui] { ui.PauseSalir(); });
  AddRoundButton(panel.Object(), "Exit", kCentre, {200, -55}, 150, "boton_inicio", [&ui] { ui.Salir(); });
}

}  // namespace MatchInterface
