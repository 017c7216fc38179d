/*
 * Turns verbs from an events file into finger and wheel input on a script ordered by frame number.
 * Parse fills a SimEvent from the words, Player::Run starts it after a given frame, and
 * Player::AfterFrame plays the steps that had to wait, such as the card tap that follows a page
 * change. Every tap goes through Player::Tap, where nextTapFrame_ keeps one tap from overlapping
 * another. Refusals travel back as text, and Run or AfterFrame puts the source, line and event in
 * front.
 */
#include "sim_card_camera_verbs.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <sstream>

#include "engine/headless/input_script.h"
#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "sim_session.h"

namespace SimCardCameraVerbs {
namespace {

using engine::InputEvent;
using engine::InputScript;

constexpr int kTypesOnPages = 6;      // two pages of three cards
constexpr double kMaxNotches = 1000;
constexpr double kMaxSpread = 100000;  // pixels

// The centre of an element on the screen, or why a tap cannot land there.
std::string CentreOnScreen(const RectTransform& rect, const std::string& what, Vec2& centre) {
  if (!rect.Object().ActiveInHierarchy()) return what + " is not shown";
  const auto corners = rect.ScreenCorners();
  centre = (corners[0] + corners[2]) * 0.5f;
  // Only the centre has to be on the screen, so an element partly outside it can still be tapped.
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(Screen::Width()) ||
      centre.y > static_cast<float>(Screen::Height()))
    return what + " is outside the screen";
  return "";
}

}  // namespace

std::string Player::Tap(InputScript& script, int frame, const RectTransform& rect, const std::string& what) {
  Vec2 at;
  std::string error = CentreOnScreen(rect, what, at);
  if (!error.empty()) return error;
  // One finger taps one place at a time: a tap due while another is under
  // way follows it.
  const int down = std::max(frame + 1, nextTapFrame_);
  script.Tap(down, kTapFinger, at);
  // The finger is down on `down` and up on the next frame, so it is free two frames later: two
  // taps asked for after frame 10 go down on frames 11 and 13.
  nextTapFrame_ = down + 2;
  return "";
}

std::string Player::TapCard(InputScript& script, int frame, int tipo) {
  const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas;
  const int slot = tipo % 3;
  // A page is known by its first type: type 4 sits in slot 1 and needs page 3.
  if (tipo - slot != deck->cantidadCartasMazo)
    return "the page control did not switch to the page of type " + std::to_string(tipo);
  const BotonPersonaje* card = deck->botonesPersonajes[static_cast<std::size_t>(slot)];
  // The slot is checked for its type as well, so that the tap cannot press a card that shows
  // another one.
  if (card == nullptr || card->tipo != tipo) return "no card shows type " + std::to_string(tipo);
  return Tap(script, frame, *card->rectTransform, "the card of type " + std::to_string(tipo));
}

bool Parse(const std::string& verb, std::istream& words, SimEvent& e, std::string& error) {
  double a = 0, b = 0;
  if (verb == "pick") {
    e.verb = SimVerb::kPick;
    // The floor test refuses fractions such as 2.5. Whether the content has the type is tested
    // later, in Start.
    if (!ReadEventNumber(words, a) || a != std::floor(a) || a < 0 || a >= kTypesOnPages)
      error = "pick takes a character type, a whole number from 0 to 5";
    e.numbers = {a};
  } else if (verb == "wheel") {
    e.verb = SimVerb::kWheel;
    if (!ReadEventNumber(words, a) || std::fabs(a) > kMaxNotches)
      error = "wheel takes a number of notches from -1000 to 1000";
    e.numbers = {a};
  } else if (verb == "pinch") {
    e.verb = SimVerb::kPinch;
    if (!ReadEventNumber(words, a) || !ReadEventNumber(words, b) || a < 0 || b < 0 || a > kMaxSpread || b > kMaxSpread)
      error = "pinch takes two distances in pixels, each from 0 to 100000";
    e.numbers = {a, b};
  } else if (verb == "press") {
    e.verb = SimVerb::kPress;
    // Reads a single word, so a name with a space in it cannot be given.
    if (!(words >> e.name)) error = "press takes the name of an interface element";
  } else {
    // Leaves `e` and `error` untouched for a verb that is not handled here.
    return false;
  }
  return true;
}

std::string Describe(const SimEvent& e) {
  std::ostringstream out;
  out << VerbName(e.verb);
  if (!e.name.empty()) out << ' ' << e.name;
  // The stream's default format prints a type held as 4.0 as "4", the way it stands in the events
  // file.
  for (double n : e.numbers) out << ' ' << n;
  return out.str();
}

std::string Player::Run(const SimEvent& e, const std::string& source, InputScript& script, int frame) {
  // Built before the event starts because a waiting step keeps a copy: when it fails, AfterFrame
  // no longer has the event to describe.
  const std::string where = source + ":" + std::to_string(e.line) + ": " + Describe(e) + ": ";
  std::string error = Start(e, script, frame, where);
  return error.empty() ? error : where + error;
}

std::string Player::Start(const SimEvent& e, InputScript& script, int frame, const std::string& where) {
  switch (e.verb) {
    case SimVerb::kPick: {
      const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas;
      if (deck == nullptr) return "the match has no card deck";
      const int tipo = static_cast<int>(e.numbers[0]);
      if (tipo >= deck->cantidadDePersonajes) return "the content has no character type " + std::to_string(tipo);
      if (tipo - tipo % 3 == deck->cantidadCartasMazo) return TapCard(script, frame, tipo);
      // The other page first, as a player would: the card is tapped once
      // the page control has answered.
      if (deck->botonSiguienteCartas == nullptr) return "the card bar has no page control";
      auto* control = deck->botonSiguienteCartas->Object().GetComponent<RectTransform>();
      std::string error = Tap(script, frame, *control, "the page control");
      // For an event after frame 10 the control is pressed on 11 and lifted on 12, leaving
      // nextTapFrame_ at 13. The step then runs after frame 12 and the card goes down on 13. The
      // closure holds `this`, so the Player must stay at the same address while steps wait.
      if (error.empty())
        // After the frame that lifts the tap.
        later_.push_back(
            {nextTapFrame_ - 1, where, [this, tipo](InputScript& s, int f) { return TapCard(s, f, tipo); }});
      return error;
    }
    case SimVerb::kPress: {
      SceneObject* object = SimSession::FindControl(e.name);
      if (object == nullptr) return "no scene object is called \"" + e.name + "\"";
      const auto* rect = object->GetComponent<RectTransform>();
      if (rect == nullptr) return "\"" + e.name + "\" is not an interface element";
      return Tap(script, frame, *rect, "\"" + e.name + "\"");
    }
    case SimVerb::kWheel:
      // The wheel uses no finger, so it does not wait for a tap under way.
      script.AtFrame(frame + 1, InputEvent::Scroll({0, static_cast<float>(e.numbers[0])}));
      return "";
    case SimVerb::kPinch: {
      const Vec2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
      const auto spread = [&](double d) { return Vec2{static_cast<float>(d) * 0.5f, 0}; };
      for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.f : 1.f;
        // For "pinch 300 400" the fingers start 150 pixels to either side of the centre and end
        // 200 pixels from it.
        script.Drag(frame + 1, kPinchFingers[side], centre + spread(e.numbers[0]) * sign,
                    centre + spread(e.numbers[1]) * sign, kPinchMoves);
      }
      return "";
    }
    default:
      // An event with another verb counts as done and adds no input.
      return "";
  }
}

std::string Player::AfterFrame(InputScript& script, int frame) {
  // Steps may add steps; they wait for a later frame.
  std::vector<Later> due;
  // Due steps are moved out before any of them runs, because a step may push to later_ and that
  // would upset a loop over it.
  std::erase_if(later_, [&](Later& l) {
    if (l.frame > frame) return false;
    due.push_back(std::move(l));
    return true;
  });
  std::string error;
  for (Later& l : due) {
    // After the first failure the remaining due steps are dropped; they have already left later_.
    if (!error.empty()) break;
    error = l.step(script, frame);
    if (!error.empty()) error = l.where + error;
  }
  return error;
}

}  // namespace SimCardCameraVerbs
