// Loading a character type into the slingshot, as picking its card does.
// For now it calls the match controller directly; the card deck's own press
// on the card replaces it.
#include "core/game_setup.h"
#include "event_player.h"
#include "flight/game_manager.h"
#include "sim_verbs.h"

namespace {

// A type is a whole number from 0; the content decides how many there are.
bool ReadType(const std::string& word, long& tipo) { return ReadInteger(word, 0, 1 << 20, tipo); }

std::string CheckPick(const std::vector<std::string>& args) {
  long tipo = 0;
  if (!ReadType(args[0], tipo)) return "\"" + args[0] + "\" is not a character type (pick T)";
  return "";
}

std::string CheckPickType(const SimEvent& e, SimRun& run) {
  long tipo = 0;
  ReadType(e.args[0], tipo);
  if (tipo >= run.characterTypes)
    return "pick " + e.args[0] + ": the content has character types 0 to " + std::to_string(run.characterTypes - 1);
  return "";
}

// The one place that loads a character for the verb: the card deck's press
// on the card takes its place.
void PickCharacter(EventPlayer&, const SimEvent& e) {
  long tipo = 0;
  ReadType(e.args[0], tipo);
  if (GameManager::gameManager && GameManager::juegoEstado)
    GameManager::gameManager->SeleccionarPersonajeBoton(static_cast<int>(tipo));
}

}  // namespace

std::vector<SimVerbDef> PickVerbs() {
  return {{.name = "pick",
           .usage = "pick T",
           .help = "load character type T into the slingshot",
           .minArgs = 1,
           .maxArgs = 1,
           .checkArgs = CheckPick,
           .checkRun = CheckPickType,
           .perform = PickCharacter}};
}
