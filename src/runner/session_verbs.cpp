#include "runner/session_verbs.h"

#include <sstream>

#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "runner/event_player.h"
#include "runner/sim_verbs.h"

namespace {

using Hand = PointerScript::Hand;

bool IsNumber(const std::string& name) {
  return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

std::string CheckSlide(const std::vector<std::string>& args) {
  double value = 0;
  if (!ReadNumber(args[1], value)) return "slide takes the name of a slider and a value";
  return "";
}

bool SceneShown(const SimEvent& e) { return SceneManager::ActiveScene().Name() == e.args[0]; }

std::string WaitScene(EventPlayer&, const SimEvent&) { return ""; }

std::string Slide(EventPlayer& player, const SimEvent& e) {
  const std::string& name = e.args[0];
  SceneObject* o = FindControl(name);
  if (o == nullptr) return "no scene object is called \"" + name + "\"";
  const Slider* slider = o->GetComponent<Slider>();
  if (slider == nullptr) return "\"" + name + "\" is not a slider";
  if (!o->ActiveInHierarchy()) return "\"" + name + "\" is not shown";
  double value = 0;
  ReadNumber(e.args[1], value);
  if (value < slider->MinValue() || value > slider->MaxValue()) {
    std::ostringstream msg;
    msg << e.args[1] << " is outside the slider's range, " << slider->MinValue() << " to " << slider->MaxValue();
    return msg.str();
  }
  const auto corners = o->GetComponent<RectTransform>()->ScreenCorners();
  const float t = static_cast<float>((value - slider->MinValue()) / (slider->MaxValue() - slider->MinValue()));
  const Vec2 at{corners[0].x + t * (corners[2].x - corners[0].x), (corners[0].y + corners[2].y) / 2};
  if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::Width()) || at.y > static_cast<float>(Screen::Height()))
    return "\"" + name + "\" is outside the screen";
  player.Pointer().FingerTap(at);
  return "";
}

}  // namespace

SceneObject* FindControl(const std::string& name) {
  Scene& scene = SceneManager::ActiveScene();
  if (SceneObject* o = scene.Find(name)) return o;
  return IsNumber(name) ? scene.Find("BotonNivel" + name) : nullptr;
}

std::vector<SimVerbDef> SessionVerbs() {
  return {
      {.name = "wait-scene",
       .usage = "wait-scene NAME",
       .help = "the next events wait until the scene NAME (Menu, Partida) is shown; their times count from then",
       .minArgs = 1,
       .maxArgs = 1,
       .perform = WaitScene,
       .ready = SceneShown,
       .restartsClock = true},
      {.name = "slide",
       .usage = "slide NAME V",
       .help = "tap the slider called NAME at the place of the value V",
       .minArgs = 2,
       .maxArgs = 2,
       .pointer = Hand::kFinger,
       .checkArgs = CheckSlide,
       .perform = Slide},
  };
}
