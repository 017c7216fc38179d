// The dump's part for the whole game: the settings among the player's files,
// the scene shown and the menu while it is shown (match_dump.h).
#include <nlohmann/json.hpp>

#include "data/contenedor_datos.h"
#include "data/skins.h"
#include "menu/boton_mapas.h"
#include "menu/boton_skin.h"
#include "menu/compra_skins.h"
#include "menu/level_manager.h"
#include "menu/level_manager_so.h"
#include "menu/menu_navigation.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "runner/match_dump.h"
#include "scenes/game_setup.h"

namespace {

using json = nlohmann::ordered_json;

// settings.json of the data folder as it is on the disk, or null when it is
// missing or cannot be read.
json SettingsFile() {
  FileContent<std::string> text = Files::ReadAllText(Files::PersistentDataPath() + "/settings.json", 64 << 10);
  if (!text.Ok()) return nullptr;
  JsonText parsed = ParseJsonText(text.data);
  return parsed.Ok() ? json(parsed.value) : json(nullptr);  // a copy: the dump keeps its keys in order
}

json MenuDump(const LevelManager& menu) {
  const LevelManagerSO& so = *menu.levelManagerSO;
  json out;
  out["panels"] = menu.Object().GetComponent<MenuNavigation>()->VisiblePanels();
  out["balances"] = {{"coins", menu.textoCoins->String()}, {"diamantes", menu.textoDiamantes->String()}};
  out["totals"] = {{"stars", menu.textoEstrellasTotales->String()}, {"candies", menu.textoCaramelosTotales->String()}};
  json maps = json::array();
  for (const BotonMapas* m : so.botonesMapas) {
    if (m == nullptr || !m->Object().ActiveSelf()) continue;
    maps.push_back({{"name", m->Object().Name()},
                    {"open", m->boton->Interactable()},
                    {"stars", m->textStarts->String()},
                    {"requirement", m->textStartsBlock->String()}});
  }
  out["maps"] = std::move(maps);
  // The grid's buttons as the last page drew them: the level each stands
  // for, whether it can be tapped, and the stars its image shows.
  json levels = json::array();
  for (const BotonesNivelesSo& b : so.listaBotonesNivelesSo) {
    json entry{{"name", b.boton->Object().Name()}, {"open", b.boton->Interactable()}, {"stars", nullptr}};
    for (std::size_t s = 1; s <= 4; ++s)
      if (b.boton->Interactable() && b.spriteEstrellas->Sprite() == so.spritesBotones[s]) entry["stars"] = s - 1;
    levels.push_back(std::move(entry));
  }
  out["map"] = so.num / LevelManagerSO::kNivelesPorMapa + 1;
  out["levels"] = std::move(levels);
  out["sliders"] = {{"SliderMusica", DumpRound(menu.sliderMusica->Value())},
                    {"SliderSonidos", DumpRound(menu.sliderSonidos->Value())}};
  json marked = json::array();
  if (const CompraSkins* skins = CompraSkins::compraSkins)
    for (const auto* list : {&skins->botonesPersonajes, &skins->botonesHonda})
      for (const BotonSkin* b : *list)
        if (b->imagenSeleccionado->ActiveSelf()) marked.push_back(b->Object().Name());
  out["skins"] = std::move(marked);
  return out;
}

json SpriteName(SpriteRef s) { return s.IsValid() ? json(AssetRegistry::Get().Describe(s).name) : json(nullptr); }

json SkinsDump(const ContenedorDatos& datos) {
  json out;
  const int p = SkinsElegidas::Personaje(datos), h = SkinsElegidas::Honda(datos);
  out["personaje"] = {
      {"chosen", p},
      {"sprite", datos.skinsPersonajesSprites.empty()
                     ? json(nullptr)
                     : SpriteName(datos.skinsPersonajesSprites[static_cast<std::size_t>(p)].spriteSkinPersonaje)}};
  out["honda"] = {
      {"chosen", h},
      {"sprite", datos.skinHondas.empty() ? json(nullptr)
                                          : SpriteName(datos.skinHondas[static_cast<std::size_t>(h)].spriteSkinHonda)}};
  return out;
}

}  // namespace

void AddSessionDump(json& out, const DumpInput& in) {
  if (out["files"].is_object()) out["files"]["settings"] = SettingsFile();
  out["scene"] = SceneManager::ActiveScene().Name();
  out["skins"] = SkinsDump(in.game.content->contenedorDatos);
  // A controller without its level select is a stand-in's, with no menu.
  if (const LevelManager* menu = LevelManager::levelManager; menu != nullptr && menu->levelManagerSO != nullptr)
    out["menu"] = MenuDump(*menu);
}
