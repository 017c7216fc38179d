// "feedback": what shows the player the match's hits, none of which the
// match itself reads: the points pop-ups alive, the camera's shake, and how
// many of the hit effects of the pools 6 to 8 play.
#include "flight/camera_shake.h"
#include "hud/score_popups.h"
#include "level/object_polling_so.h"
#include "platform/ui.h"
#include "runner/match_dump.h"
#include "scenes/game_setup.h"

namespace {

using json = nlohmann::ordered_json;

const char* KindName(ScorePopups::Kind kind) {
  switch (kind) {
    case ScorePopups::Kind::kBloque: return "block";
    case ScorePopups::Kind::kEnemigo: return "enemy";
    case ScorePopups::Kind::kUltimoEnemigo: return "lastEnemy";
  }
  return "";
}

int Playing(const ObjectPollingSO& so, int tag) {
  auto it = so.poolP.find(tag);
  if (it == so.poolP.end()) return 0;
  int n = 0;
  for (const SceneObject* o : it->second) n += o->ActiveSelf();
  return n;
}

}  // namespace

void AddFeedbackDump(json& out, const DumpInput& in) {
  json popups = json::array();
  if (const ScorePopups* s = ScorePopups::scorePopups) {
    for (const ScorePopups::Popup& p : s->popups) {
      if (p.age < 0) continue;
      popups.push_back({{"text", p.labels.back()->String()},
                        {"kind", KindName(p.kind)},
                        {"x", DumpRound(p.shown.x)},
                        {"y", DumpRound(p.shown.y)},
                        {"age", DumpRound(p.age)},
                        {"alpha", DumpRound(p.alpha)}});
    }
  }
  const ObjectPollingSO& so = in.game.content->objectPollingSO;
  out["feedback"] = {{"popups", std::move(popups)},
                     {"shake", CameraShake::cameraShake ? DumpRound(CameraShake::cameraShake->Amplitude()) : 0.0},
                     {"dust", Playing(so, 6)},
                     {"blasts", Playing(so, 7)},
                     {"flashes", Playing(so, 8)}};
}
