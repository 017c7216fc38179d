// The tutorial part of the dump: what the player has been shown (and done),
// and what shows now.
#include "hud/tutorial.h"
#include "runner/match_dump.h"

namespace {

using json = nlohmann::ordered_json;

const char* HandName(Tutorial::Mano m) {
  switch (m) {
    case Tutorial::Mano::kCarta: return "pick";
    case Tutorial::Mano::kHonda: return "pull";
    case Tutorial::Mano::kToque: return "tap";
    case Tutorial::Mano::kSenala: return "point";
    case Tutorial::Mano::kNinguna: break;
  }
  return nullptr;
}

json Point(std::optional<Vec2> p) {
  if (!p) return nullptr;
  return {{"x", DumpRound(p->x)}, {"y", DumpRound(p->y)}};
}

}  // namespace

void AddTutorialDump(json& out) {
  const Tutorial* t = Tutorial::tutorial;
  if (!t) {
    out["tutorial"] = nullptr;
    return;
  }
  json shown = json::array();
  for (const char* key : Tutorial::Keys())
    if (t->Done(key)) shown.push_back(key);
  const char* hand = HandName(t->ManoMostrada());
  const char* hint = t->PistaMostrada();
  out["tutorial"] = {{"shown", shown},
                     {"hand", hand ? json(hand) : json(nullptr)},
                     {"handScreen", Point(t->PuntaMano())},
                     {"target", Point(t->Objetivo())},
                     {"hint", hint ? json(hint) : json(nullptr)},
                     {"text", hint ? json(t->TextoPista()) : json(nullptr)}};
}
