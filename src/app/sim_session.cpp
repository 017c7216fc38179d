/*
 * Handles the verbs that work across scenes and writes the session's part of the dump. Parse fills
 * an event from the words of a line; when it is due, Slide finds the slider through FindControl
 * and turns the value into a tap on the input script. AddSessionDump reads the active scene, the
 * menu's widgets and the files on disk, without changing them. Slide and FindControl look only at
 * the scene active at the moment of the call, so a result must not be kept across a scene change.
 */
#include "sim_session.h"

#include <cmath>
#include <istream>
#include <sstream>

#include "data/datos_manager.h"
#include "data/progress_file.h"
#include "engine/headless/input_script.h"
#include "menu/boton_mapas.h"
#include "menu/level_manager.h"
#include "menu/level_manager_so.h"
#include "menu/menu_navigation.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "progress_json.h"

namespace SimSession {
namespace {

using json = nlohmann::ordered_json;

// Digits only: "12" passes, while "-1", "1.5" and the empty name do not.
bool IsNumber(const std::string& name) {
  return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

// A JSON file of the data folder: its content, null when it is not there,
// or the reason it cannot be read.
json JsonFile(const std::string& name) {
  FileContent<std::string> text = Files::ReadAllText(Files::PersistentDataPath() + "/" + name);
  if (text.missing) return nullptr;
  if (!text.Ok()) return {{"error", text.error}};
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // becomes an error entry instead of ending the dump.
  json parsed = json::parse(text.data, nullptr, false);
  if (parsed.is_discarded()) return {{"error", name + ": not JSON"}};
  return parsed;
}

json ProgressFileJson() {
  // Goes through the game's own loader into a temporary record, so the dump shows what the loader
  // makes of the file and the live progress is not touched.
  DatosManager record;
  FileContent<bool> loaded = ProgressFile::Load(Files::PersistentDataPath() + "/12122222.json", record);
  if (loaded.missing) return nullptr;
  if (!loaded.Ok()) return {{"error", loaded.error}};
  return ProgressToJson(record);
}

// Reads the texts and states of the widgets rather than the data behind them, so the dump tells
// what the menu displays. The menu's object must carry a MenuNavigation, which is used without a
// null test.
json MenuDump(const LevelManager& menu, double (*round)(double)) {
  const LevelManagerSO& so = *menu.levelManagerSO;
  json out;
  out["panels"] = menu.Object().GetComponent<MenuNavigation>()->VisiblePanels();
  out["balances"] = {{"coins", menu.textoCoins->String()}, {"diamantes", menu.textoDiamantes->String()}};
  out["totals"] = {{"stars", menu.textoEstrellasTotales->String()},
                   {"candies", menu.textoCaramelosTotales->String()}};
  json maps = json::array();
  for (const BotonMapas* m : so.botonesMapas) {
    // Empty slots and inactive buttons are left out, so a position in "maps" need not match the
    // index in botonesMapas.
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
    const std::string& name = b.boton->Object().Name();
    json entry{{"name", name}, {"open", b.boton->Interactable()}, {"stars", nullptr}};
    // Sprites 1 to 4 stand for 0 to 3 stars: a button showing spritesBotones[3] is written as 2. A
    // button that cannot be tapped, or shows another sprite, keeps null.
    for (std::size_t s = 1; s <= 4; ++s)
      if (b.boton->Interactable() && b.spriteEstrellas->Sprite() == so.spritesBotones[s]) entry["stars"] = s - 1;
    levels.push_back(std::move(entry));
  }
  // Integer division makes the map number start at 1: num from 0 to kNivelesPorMapa - 1 gives map
  // 1, and kNivelesPorMapa itself gives map 2.
  out["map"] = so.num / LevelManagerSO::kNivelesPorMapa + 1;
  out["levels"] = std::move(levels);
  out["sliders"] = {{"SliderMusica", round(menu.sliderMusica->Value())},
                    {"SliderSonidos", round(menu.sliderSonidos->Value())}};
  return out;
}

}  // namespace

// True means only that the verb belongs here; the caller must still look at error, since the event
// is filled in even when its arguments are wrong.
bool Parse(const std::string& verb, std::istream& words, SimEvent& e, std::string& error) {
  if (verb == "wait-scene") {
    e.verb = SimVerb::kWaitScene;
    if (!(words >> e.name)) error = "wait-scene takes the name of a scene (Menu or Partida)";
  } else if (verb == "slide") {
    e.verb = SimVerb::kSlide;
    double value = 0;
    if (!(words >> e.name) || !ReadEventNumber(words, value))
      error = "slide takes the name of a slider and a value";
    e.numbers = {value};
  } else {
    return false;
  }
  return true;
}

// An object with the exact name wins. Only then is a number tried as a level button, so "12" falls
// back to "BotonNivel12".
SceneObject* FindControl(const std::string& name) {
  Scene& scene = SceneManager::ActiveScene();
  if (SceneObject* o = scene.Find(name)) return o;
  return IsNumber(name) ? scene.Find("BotonNivel" + name) : nullptr;
}

// The refusals run from the missing object to the point off the screen, and the script is touched
// only once all of them have passed.
std::string Slide(const SimEvent& e, engine::InputScript& script, int frame) {
  SceneObject* o = FindControl(e.name);
  if (o == nullptr) return "no scene object is called \"" + e.name + "\"";
  const Slider* slider = o->GetComponent<Slider>();
  if (slider == nullptr) return "\"" + e.name + "\" is not a slider";
  if (!o->ActiveInHierarchy()) return "\"" + e.name + "\" is not shown";
  const double value = e.numbers[0];
  if (value < slider->MinValue() || value > slider->MaxValue()) {
    std::ostringstream msg;
    msg << value << " is outside the slider's range, " << slider->MinValue() << " to " << slider->MaxValue();
    return msg.str();
  }
  const auto corners = o->GetComponent<RectTransform>()->ScreenCorners();
  // The value's share of the range becomes the same share of the width: -15 on a range of -60 to 0
  // gives 0.75, three quarters of the way from corner 0 to corner 2, at mid height.
  const float t = static_cast<float>((value - slider->MinValue()) / (slider->MaxValue() - slider->MinValue()));
  const Vec2 at{corners[0].x + t * (corners[2].x - corners[0].x), (corners[0].y + corners[2].y) / 2};
  if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::Width()) || at.y > static_cast<float>(Screen::Height()))
    return "\"" + e.name + "\" is outside the screen";
  script.Tap(frame + 1, kSlideFinger, at);
  return "";
}

// With no LevelManager the "menu" key is absent, not null.
void AddSessionDump(json& out, double (*round)(double)) {
  out["scene"] = SceneManager::ActiveScene().Name();
  if (const LevelManager* menu = LevelManager::levelManager) out["menu"] = MenuDump(*menu, round);
  out["files"] = {{"progress", ProgressFileJson()}, {"levels", JsonFile("Datos.json")},
                  {"settings", JsonFile("settings.json")}};
}

}  // namespace SimSession
