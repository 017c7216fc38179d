// The card deck and the camera part of the dump (match_dump.h; the README
// lists the fields).
#include "flight/camara.h"
#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "runner/match_dump.h"

namespace {

using json = nlohmann::ordered_json;

bool Pressable(const Selectable& control) { return control.Object().ActiveInHierarchy() && control.IsUsable(); }

json Cards() {
  const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas;
  if (deck == nullptr || deck->botonesPersonajes[0] == nullptr) return nullptr;
  json slots = json::array();
  for (const BotonPersonaje* slot : deck->botonesPersonajes)
    slots.push_back({{"tipo", slot->tipo},
                     {"shown", slot->Object().ActiveSelf()},
                     {"y", DumpRound(slot->rectTransform->AnchoredPosition().y)},
                     {"pressable", Pressable(*slot->boton)}});
  json out{{"cantidadCartasPersonajes", deck->cantidadCartasPersonajes},
           {"cantidadCartasMazo", deck->cantidadCartasMazo},
           {"barY", DumpRound(deck->hudPersonajes->AnchoredPosition().y)},
           {"slots", std::move(slots)}};
  if (const Button* page = deck->botonSiguienteCartas) {
    const RectTransform* rect = page->Object().GetComponent<RectTransform>();
    out["botonSiguienteCartas"] = {{"x", DumpRound(rect->AnchoredPosition().x)}, {"pressable", Pressable(*page)}};
  }
  return out;
}

json CameraState() {
  const Camara* camara = Camara::camara;
  if (camara == nullptr) return nullptr;
  const Vec3 p = camara->Object().Position();
  return {{"x", DumpRound(p.x)},
          {"y", DumpRound(p.y)},
          {"fieldOfView", DumpRound(camara->mainCamera->FieldOfView())},
          {"activador", camara->activador},
          {"activador2", camara->activador2},
          {"activador3", camara->activador3}};
}

}  // namespace

void AddCardCameraDump(json& out) {
  out["cartas"] = Cards();
  out["camara"] = CameraState();
}
