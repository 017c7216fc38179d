// The card deck and the camera through the scripted fingers and wheel
// (pointer_script.h), as a player's fingers work them:
//   pick T        a tap on the card of character type T (0 to 5) at the
//                 card's place on the screen. A card on the page not shown
//                 is reached by a tap on the page control first, then the
//                 tap on the card two frames later;
//   press NAME    a tap at the centre of the interface element whose scene
//                 object is called NAME (the first one, depth first), in
//                 whichever scene is shown (FindControl, session_verbs.h);
//   wheel D       the scroll wheel turned D notches (positive away from the
//                 player: zooms in);
//   pinch D0 D1   two fingers put down D0 pixels apart, level, around the
//                 screen's centre, spread (or closed) to D1 pixels apart.
//
// A tap that cannot land refuses the run: the card or element missing,
// hidden, or outside the screen (the card bar slid away), or a page control
// that did not switch the page. A tap that lands on a card that cannot be
// pressed (locked, none left, just picked), or on the page control of a deck
// closed by the last enemy's death, does nothing, as for a player.
#include <cmath>

#include "flight/game_manager.h"
#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "hud/ui_manager.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "runner/event_player.h"
#include "runner/session_verbs.h"
#include "runner/sim_verbs.h"

namespace {

using Hand = PointerScript::Hand;

constexpr long kTypesOnPages = 6;  // two pages of three cards
constexpr double kMaxNotches = 1000;
constexpr double kMaxSpread = 100000;  // pixels

std::string CheckPick(const std::vector<std::string>& args) {
  long tipo = 0;
  if (!ReadInteger(args[0], 0, kTypesOnPages - 1, tipo))
    return "pick takes a character type, a whole number from 0 to 5";
  return "";
}

std::string CheckPickType(const SimEvent& e, SimRun& run) {
  long tipo = 0;
  ReadInteger(e.args[0], 0, kTypesOnPages - 1, tipo);
  if (tipo >= run.characterTypes)
    return "pick " + e.args[0] + ": the content has character types 0 to " + std::to_string(run.characterTypes - 1);
  return "";
}

std::string CheckWheel(const std::vector<std::string>& args) {
  double notches = 0;
  if (!ReadNumber(args[0], notches) || std::fabs(notches) > kMaxNotches)
    return "wheel takes a number of notches from -1000 to 1000";
  return "";
}

std::string CheckPinch(const std::vector<std::string>& args) {
  for (const std::string& word : args)
    if (double d = 0; !ReadNumber(word, d) || d < 0 || d > kMaxSpread)
      return "pinch takes two distances in pixels, each from 0 to 100000";
  return "";
}

// Where a tap of the tap finger lands on the element (its centre); "" or
// why it cannot land.
std::string TapPoint(const RectTransform& rect, const std::string& what, Vec2& at) {
  if (!rect.Object().ActiveInHierarchy()) return what + " is not shown";
  const auto corners = rect.ScreenCorners();
  at = (corners[0] + corners[2]) * 0.5f;
  if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::Width()) || at.y > static_cast<float>(Screen::Height()))
    return what + " is outside the screen";
  return "";
}

std::string Tap(PointerScript& pointer, const RectTransform& rect, const std::string& what) {
  Vec2 at;
  if (std::string why = TapPoint(rect, what, at); !why.empty()) return why;
  pointer.FingerTap(at);
  return "";
}

// The card of type `tipo` on the page shown, or why it cannot be tapped.
std::string CardPoint(int tipo, Vec2& at) {
  const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas;
  if (deck == nullptr) return "the match has no card deck";
  const int slot = tipo % 3;
  if (tipo - slot != deck->cantidadCartasMazo)
    return "the page control did not switch to the page of type " + std::to_string(tipo);
  const BotonPersonaje* card = deck->botonesPersonajes[static_cast<std::size_t>(slot)];
  if (card == nullptr || card->tipo != tipo) return "no card shows type " + std::to_string(tipo);
  return TapPoint(*card->rectTransform, "the card of type " + std::to_string(tipo), at);
}

std::string TapCard(PointerScript& pointer, int tipo) {
  Vec2 at;
  if (std::string why = CardPoint(tipo, at); !why.empty()) return why;
  pointer.FingerTap(at);
  return "";
}

const RectTransform* PageControl() {
  const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas;
  if (deck == nullptr || deck->botonSiguienteCartas == nullptr) return nullptr;
  return deck->botonSiguienteCartas->Object().GetComponent<RectTransform>();
}

bool OnShownPage(int tipo) {
  const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas;
  return deck != nullptr && tipo - tipo % 3 == deck->cantidadCartasMazo;
}

std::string Pick(EventPlayer& player, const SimEvent& e) {
  if (GameManagerCartas::gameManagerCartas == nullptr) return "the match has no card deck";
  long tipo = 0;
  ReadInteger(e.args[0], 0, kTypesOnPages - 1, tipo);
  const int t = static_cast<int>(tipo);
  if (OnShownPage(t)) return TapCard(player.Pointer(), t);
  // The other page first, as a player would: the card is tapped once the
  // page control has answered, after the frame that lifts the finger.
  const RectTransform* control = PageControl();
  if (control == nullptr) return "the card bar has no page control";
  if (std::string why = Tap(player.Pointer(), *control, "the page control"); !why.empty()) return why;
  player.Pointer().Then(Hand::kFinger, player.Where(e), [t](PointerScript& p) {
    // The last enemy died while the finger was on its way: the deck closed
    // and its page control did not answer, as for a player; nothing more.
    if (GameManager::gameManager != nullptr && GameManager::gameManager->partidaGanada) return std::string();
    return TapCard(p, t);
  });
  return "";
}

// The element called `name`, or why there is none to tap.
std::string Element(const std::string& name, const RectTransform*& rect) {
  SceneObject* object = FindControl(name);
  if (object == nullptr) return "no scene object is called \"" + name + "\"";
  rect = object->GetComponent<RectTransform>();
  if (rect == nullptr) return "\"" + name + "\" is not an interface element";
  return "";
}

std::string Press(EventPlayer& player, const SimEvent& e) {
  const std::string& name = e.args[0];
  const RectTransform* rect = nullptr;
  if (std::string why = Element(name, rect); !why.empty()) return why;
  return Tap(player.Pointer(), *rect, "\"" + name + "\"");
}

std::string Wheel(EventPlayer& player, const SimEvent& e) {
  double notches = 0;
  ReadNumber(e.args[0], notches);
  player.Pointer().Wheel(static_cast<float>(notches));
  return "";
}

std::string Pinch(EventPlayer& player, const SimEvent& e) {
  double d0 = 0, d1 = 0;
  ReadNumber(e.args[0], d0);
  ReadNumber(e.args[1], d1);
  const Vec2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
  player.Pointer().Pinch(centre, static_cast<float>(d0), static_cast<float>(d1));
  return "";
}

}  // namespace

std::string PickWouldLand(int tipo, Vec2* where) {
  if (GameManagerCartas::gameManagerCartas == nullptr) return "the match has no card deck";
  // The pause panel's dim catches every tap over the card bar.
  if (UIManager::uIManager != nullptr && UIManager::uIManager->pause != nullptr &&
      UIManager::uIManager->pause->ActiveInHierarchy())
    return "the pause panel covers the cards";
  Vec2 at;
  Vec2& point = where != nullptr ? *where : at;
  if (OnShownPage(tipo)) return CardPoint(tipo, point);
  const RectTransform* control = PageControl();
  if (control == nullptr) return "the card bar has no page control";
  if (std::string why = TapPoint(*control, "the page control", point); !why.empty()) return why;
  if (!GameManagerCartas::gameManagerCartas->botonSiguienteCartas->IsUsable())
    return "the page control does not answer";
  return "";
}

std::string PressWouldLand(const std::string& name, Vec2* where) {
  const RectTransform* rect = nullptr;
  if (std::string why = Element(name, rect); !why.empty()) return why;
  Vec2 at;
  return TapPoint(*rect, "\"" + name + "\"", where != nullptr ? *where : at);
}

std::vector<SimVerbDef> CardCameraVerbs() {
  return {
      {.name = "pick",
       .usage = "pick T",
       .help = "tap the card of character type T (0-5), turning the page first if needed",
       .minArgs = 1,
       .maxArgs = 1,
       .pointer = Hand::kFinger,
       .checkArgs = CheckPick,
       .checkRun = CheckPickType,
       .perform = Pick},
      {.name = "press",
       .usage = "press NAME",
       .help = "tap the centre of the interface element called NAME",
       .minArgs = 1,
       .maxArgs = 1,
       .pointer = Hand::kFinger,
       .perform = Press},
      {.name = "wheel",
       .usage = "wheel D",
       .help = "turn the scroll wheel D notches (positive zooms in)",
       .minArgs = 1,
       .maxArgs = 1,
       .checkArgs = CheckWheel,
       .perform = Wheel},
      {.name = "pinch",
       .usage = "pinch D0 D1",
       .help = "two fingers around the screen's centre, D0 to D1 pixels apart",
       .minArgs = 2,
       .maxArgs = 2,
       .pointer = Hand::kPinch,
       .checkArgs = CheckPinch,
       .perform = Pinch},
  };
}
