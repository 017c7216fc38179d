// The game's start-up, shared by the game, tirachinas-sim, the tests and the
// benchmarks.
//
// Order:
//   1. LoadGame(contentDir): loads and checks the content folder (the asset
//      manifest goes into the asset registry) and the menu's assets (level
//      select and runtime configuration), registers every object template,
//      resolves the content's template references, and fills the progress
//      asset (balance tables, catalogue) and the audio asset. No runtime is
//      needed.
//   2. RegisterScenes(game): registers, in build order, the start scene
//      (build index 0), the menu scene (1) and the match scene (2) with the
//      current runtime.
//   3. The application loads the start scene (scenes/start_scene.h): the
//      persistent components are made, the player's files read, and the
//      menu comes in behind the curtain; from there the player's choices
//      change scenes. A tester's run may instead set LevelManager::nivel and
//      load the match scene (runner/open_match.h).
//
// Ownership: the LoadedGame owns the data assets for the whole run. Scenes,
// templates and components keep plain pointers into it, so it must outlive
// the runtime whose scenes were built from it.
//
// Failures: a content folder that cannot be used gives one message naming
// the file, the record and the field. A refusal after the templates were
// registered (an unknown template name) leaves them pointing at the refused
// content: load again before instantiating anything.
#pragma once

#include <memory>
#include <string>

#include "content/content_loader.h"
#include "data/datos_so.h"
#include "menu/audio_manager_so.h"
#include "menu/configuracion_so.h"
#include "menu/level_manager_so.h"

// Build order: the match follows the menu, so +1 and -1 move between them.
inline constexpr int kStartSceneIndex = 0;
inline constexpr int kMenuSceneIndex = 1;
inline constexpr int kMatchSceneIndex = 2;
inline constexpr const char* kStartSceneName = "Inicio";
inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr const char* kMatchSceneName = "Partida";

// The frame animations the match controller is given (fondos.json).
inline constexpr const char* kFondosExplosiones = "explosiones";
inline constexpr const char* kFondosExplosionesHabilidad = "explosioneshabilidad";

struct LoadedGame {
  std::unique_ptr<Content> content;
  DatosSO datosSO;
  AudioManagerSO audioManagerSO;
  LevelManagerSO levelManagerSO;
  ConfiguracionSo configuracionSo;
  std::string rewardID;  // the rewarded video's unit (content/ads.json)

  LoadedGame() = default;
  LoadedGame(const LoadedGame&) = delete;
  LoadedGame& operator=(const LoadedGame&) = delete;

  int LevelCount() const { return static_cast<int>(content->contenedorDatos.niveles.size()); }
};

struct GameResult {
  std::unique_ptr<LoadedGame> game;  // null when refused
  std::string error;
  bool ok() const { return error.empty(); }
};

GameResult LoadGame(const std::string& contentDir);

// Registers the templates of every subsystem into the template registry
// (LoadGame calls it; registering again replaces the templates in place).
// The level objects' templates point into `content`. Returns "" or the
// message of a template that cannot be made from the content.
std::string RegisterGameTemplates(Content& content);

void RegisterScenes(LoadedGame& game);
