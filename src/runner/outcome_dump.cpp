// The match interface and the player's files in the dump (match_dump.h).
#include "runner/match_dump.h"

#include "data/datos.h"
#include "data/level_file.h"
#include "data/progress_file.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "menu/aviso_guardado.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "runner/progress_json.h"

namespace {

using json = nlohmann::ordered_json;

// The controls of the match interface, by the names a tool presses them by.
constexpr const char* kControls[] = {"Pause",        "Continue", "NextLevel", "Restart", "Resume",
                                     "PauseRestart", "Exit",     "LossExit",  "WinExit"};

json Placed(const RectTransform& rect) {
  const Vec2 at = rect.AnchoredPosition();
  return json{{"shown", rect.Object().ActiveInHierarchy()}, {"x", DumpRound(at.x)}, {"y", DumpRound(at.y)}};
}

Vec2 Centre(const RectTransform& rect) {
  const auto c = rect.ScreenCorners();
  return (c[0] + c[2]) * 0.5f;
}

bool CentreOnScreen(const RectTransform& rect) {
  const Vec2 centre = Centre(rect);
  return centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(Screen::Width()) &&
         centre.y <= static_cast<float>(Screen::Height());
}

bool OnScreen(const RectTransform& rect) {
  for (Vec2 p : rect.ScreenCorners())
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::Width()) || p.y > static_cast<float>(Screen::Height()))
      return false;
  return true;
}

json Outcome(const UIManager& ui) {
  json panels;
  panels["Hud"] = Placed(*ui.hud);
  panels["HudScore"] = Placed(*ui.hudScore);
  panels["Pause"] = {{"shown", ui.pause->ActiveInHierarchy()}};
  panels["Perdiste"] = Placed(*ui.perdiste);
  panels["Estrellas"] = Placed(*ui.estrellas->GetComponent<RectTransform>());
  panels["HudScoreMenuGanaste"] = Placed(*ui.hudScoreMenuGanaste);
  panels["CoinsRectCoins"] = Placed(*ui.coinsRectCoins);

  json controls;
  const Scene& scene = ui.Object().GetScene();
  for (const char* name : kControls) {
    const SceneObject* object = scene.Find(name);
    const Button* button = object ? object->GetComponent<Button>() : nullptr;
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!button || !rect) continue;
    json c = Placed(*rect);
    c["onScreen"] = c["shown"].get<bool>() && OnScreen(*rect);
    c["pressable"] = button->IsUsable() && CentreOnScreen(*rect);
    const Vec2 centre = Centre(*rect);
    c["screen"] = {{"x", DumpRound(centre.x)}, {"y", DumpRound(centre.y)}};
    controls[name] = std::move(c);
  }

  int starsShown = 0;
  for (const RectTransform* star : ui.start) starsShown += star->Object().ActiveInHierarchy() ? 1 : 0;

  json out;
  out["juegoEstado"] = GameManager::juegoEstado;
  out["timeScale"] = DumpRound(Time::TimeScale());
  out["panels"] = std::move(panels);
  out["controls"] = std::move(controls);
  out["stars"] = ui.awardedStars;
  out["coins"] = ui.awardedCoins;
  out["starsShown"] = starsShown;
  out["texts"] = {{"score", ui.textoScore->String()},
                  {"winScore", ui.textoScoreMenuGanaste->String()},
                  {"coins", ui.coinsText->String()},
                  {"level", ui.textoMapaNivel->String()}};
  out["experience"] = {{"fill", DumpRound(ui.fillNivel->FillAmount())},
                       {"levelShown", ui.textoNivel->String()},
                       {"expTemporal", DumpRound(ui.expTemporal)}};
  return out;
}

json PlayerFiles(const DatosSO& so) {
  json files;
  DatosManager progress;
  files["progress"] = ProgressFile::Load(so.pathBinary, progress) ? ProgressToJson(progress) : json(nullptr);
  NivelesCargados levels;
  const auto text = Files::ReadAllText(so.pathJson, LevelFile::kMaxBytes);
  files["levels"] = text && LevelFile::Decode(text.data, levels).empty() ? LevelsToJson(levels) : json(nullptr);
  return files;
}

}  // namespace

void AddOutcomeDump(json& out) {
  const UIManager* ui = UIManager::uIManager;
  out["outcome"] = ui && ui->hud ? Outcome(*ui) : json(nullptr);
  out["files"] = Datos::datos && Datos::datos->datosSO ? PlayerFiles(*Datos::datos->datosSO) : json(nullptr);
  const AvisoGuardado* aviso = AvisoGuardado::avisoGuardado;
  out["notice"] = aviso && aviso->Mostrado() ? json{{"title", aviso->Titulo()}, {"reason", aviso->Motivo()}}
                                             : json(nullptr);
}
