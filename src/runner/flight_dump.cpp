// The launch and flight part of the dump: the roster slots, the launch
// counts, the slingshot's aim, the objects the abilities throw and every
// sound asked for.
#include <algorithm>

#include "engine/scene/runtime.h"
#include "flight/ball.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "flight/previous_path.h"
#include "flight/skin_accesorio.h"
#include "level/object_polling_so.h"
#include "platform/camera.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "runner/match_dump.h"
#include "scenes/game_setup.h"

namespace {

using json = nlohmann::ordered_json;

// Launches cycle through these first slots of the roster.
constexpr std::size_t kRosterSlots = 5;

json Point(Vec2 p) { return {{"x", DumpRound(p.x)}, {"y", DumpRound(p.y)}}; }

// The state index of the body sprite among its type's sprites, -1 for any
// other (an explosion frame).
int SpriteState(const GameManager& gm, const Ball& b) {
  const auto& personajes = gm.contenedorDatos->personajes;
  if (b.tipoDePersonaje < 0 || static_cast<std::size_t>(b.tipoDePersonaje) >= personajes.size()) return -1;
  const auto& sprites = personajes[static_cast<std::size_t>(b.tipoDePersonaje)].sprites;
  auto it = std::find(sprites.begin(), sprites.end(), b.spriteRenderer->Sprite());
  return it == sprites.end() ? -1 : static_cast<int>(it - sprites.begin());
}

// The skin's accessory the character shows now, or null.
json Accessory(const Ball& b) {
  const SkinAccesorio* skin = b.Object().GetComponentInChildren<SkinAccesorio>(true);
  if (!skin || !skin->Shown()) return nullptr;
  return AssetRegistry::Get().Describe(skin->Skin()).name;
}

json Roster(const GameManager& gm) {
  json out = json::array();
  for (std::size_t i = 0; i < std::min(kRosterSlots, gm.pelotas.size()); ++i) {
    const Ball& b = *gm.pelotas[i];
    const Vec3 p = b.Object().Position();
    const Vec2 v = b.rb->Velocity();
    out.push_back({{"type", b.tipoDePersonaje},
                   {"active", b.Object().ActiveSelf()},
                   {"x", DumpRound(p.x)},
                   {"y", DumpRound(p.y)},
                   {"vx", DumpRound(v.x)},
                   {"vy", DumpRound(v.y)},
                   {"kinematic", b.rb->IsKinematic()},
                   {"sprite", SpriteState(gm, b)},
                   {"activableHabilidad", b.activableHabilidad},
                   {"habilidadUsada", b.habilidadUsada},
                   {"accessory", Accessory(b)}});
  }
  return out;
}

void AddHonda(json& honda, const Honda& h) {
  const Vec2 pouch = h.Object().Position().xy();
  honda["force"] = DumpRound(h.force);
  honda["size"] = DumpRound(h.size);
  honda["radio"] = DumpRound(h.radio);
  honda["isPickable"] = h.isPickable;
  const SpriteRenderer* frame = h.rotacionHonda ? h.rotacionHonda->GetComponent<SpriteRenderer>() : nullptr;
  honda["frame"] = frame && frame->Sprite().IsValid() ? json(AssetRegistry::Get().Describe(frame->Sprite()).name)
                                                      : json(nullptr);
  honda["anchor"] = Point(h.anchorPos);
  honda["pouch"] = Point(pouch);
  honda["cancels"] = h.MuestraCancelar();
  honda["dots"] = std::count_if(h.dots.begin(), h.dots.end(), [](const SceneObject* d) { return d->ActiveSelf(); });
  honda["previousPath"] = h.trayectoria ? h.trayectoria->Shown() : 0;
  if (const Camera* camera = Camera::Main()) {
    const Vec3 s = camera->WorldToScreenPoint({pouch.x, pouch.y, 0});
    honda["screen"] = Point({s.x, s.y});
  }
}

// An effect pool's objects in creation order, so that an entry names the
// same object whatever the queue did.
json Pool(const ObjectPollingSO& so, int tag) {
  json out = json::array();
  auto it = so.poolP.find(tag);
  if (it == so.poolP.end()) return out;
  std::vector<const SceneObject*> objects(it->second.begin(), it->second.end());
  std::sort(objects.begin(), objects.end(),
            [](const SceneObject* a, const SceneObject* b) { return a->Id() < b->Id(); });
  for (const SceneObject* o : objects) {
    const Vec3 p = o->Position();
    out.push_back({{"active", o->ActiveSelf()}, {"x", DumpRound(p.x)}, {"y", DumpRound(p.y)}});
  }
  return out;
}

json Sounds(const DumpInput& in) {
  struct List {
    const char* name;
    const std::vector<ClipRef>* clips;
  };
  const AudioManagerSO& audio = in.game.audioManagerSO;
  const List lists[] = {{"AudioEfectos", &audio.audiosEfectos},
                        {"AudiosUI", &audio.audios},
                        {"AudioEfectosPersonajes", &audio.audiosEfectosPersonajes}};
  json out = json::array();
  if (!in.sounds) return out;
  for (const engine::SoundRecord& r : *in.sounds) {
    json e = {{"time", DumpRound(r.unscaledTime - in.start)}, {"list", ""}, {"number", -1}, {"clip", r.clip}};
    const ClipRef clip = AssetRegistry::Get().Clip(r.clip);
    for (const List& l : lists) {
      auto it = std::find(l.clips->begin(), l.clips->end(), clip);
      if (clip.IsValid() && it != l.clips->end()) {
        e["list"] = l.name;
        e["number"] = it - l.clips->begin();
        break;
      }
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace

void AddFlightDump(json& out, const DumpInput& in) {
  const GameManager* gm = GameManager::gameManager;
  if (gm && !gm->pelotas.empty()) {
    out["roster"] = Roster(*gm);
    out["cantidadRestantePersonajes"] = gm->cantidadRestantePersonajes;
    out["contadorPersonajes"] = gm->contadorPersonajes;
    out["spawnScore"] = gm->spawnScore;
  }
  if (Honda::honda && out["honda"].is_object()) AddHonda(out["honda"], *Honda::honda);
  const ObjectPollingSO& so = in.game.content->objectPollingSO;
  out["effects"] = {{"fragments", Pool(so, 3)}, {"scatter", Pool(so, 4)}};
  AddFeedbackDump(out, in);
  out["sounds"] = Sounds(in);
}
