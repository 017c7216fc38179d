// The dump's part for the whole game: the scene shown, the menu while it is
// shown, and the player's files as they are on the disk (match_dump.h).
#include <nlohmann/json.hpp>

#include "data/datos_manager.h"
#include "data/progress_file.h"
#include "match_dump.h"
#include "menu/boton_mapas.h"
#include "menu/level_manager.h"
#include "menu/level_manager_so.h"
#include "menu/menu_navigation.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress_json.h"

namespace {

using json = nlohmann::ordered_json;

// A JSON file of the data folder: its content, null when it is not there,
// or the reason it cannot be read.
json JsonFile(const std::string& name) {
  FileContent<std::string> text = Files::ReadAllText(Files::PersistentDataPath() + "/" + name);
  if (text.missing) return nullptr;
  if (!text.Ok()) return {{"error", text.error}};
  json parsed = json::parse(text.data, nullptr, false);
  if (parsed.is_discarded()) return {{"error", name + ": not JSON"}};
  return parsed;
}

json ProgressFileJson() {
  DatosManager record;
  FileContent<bool> loaded = ProgressFile::Load(Files::PersistentDataPath() + "/12122222.json", record);
  if (loaded.missing) return nullptr;
  if (!loaded.Ok()) return {{"error", loaded.error}};
  return ProgressToJson(record);
}

json MenuDump(const LevelManager& menu) {
  const LevelManagerSO& so = *menu.levelManagerSO;
  json out;
  out["panels"] = menu.Object().GetComponent<MenuNavigation>()->VisiblePanels();
  out["balances"] = {{"coins", menu.textoCoins->String()}, {"diamantes", menu.textoDiamantes->String()}};
  out["totals"] = {{"stars", menu.textoEstrellasTotales->String()},
                   {"candies", menu.textoCaramelosTotales->String()}};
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
  return out;
}

}  // namespace

void AddSessionDump(json& out) {
  out["scene"] = SceneManager::ActiveScene().Name();
  // A controller without its level select is a stand-in's, with no menu.
  if (const LevelManager* menu = LevelManager::levelManager; menu != nullptr && menu->levelManagerSO != nullptr)
    out["menu"] = MenuDump(*menu);
  out["files"] = {{"progress", ProgressFileJson()}, {"levels", JsonFile("Datos.json")},
                  {"settings", JsonFile("settings.json")}};
}
