// The game's start-up, shared by the game, tirachinas-sim, the tests and the
// benchmarks.
//
// Order:
//   1. LoadGame(contentDir): loads and checks the content folder (the asset
//      manifest goes into the asset registry), registers every object
//      template, resolves the content's template references, and fills the
//      progress asset (balance tables, catalogue) and the audio asset. No
//      runtime is needed.
//   2. RegisterScenes(game): registers the menu scene (build index 0) and
//      the match scene (1) with the current runtime.
//   3. The application loads the menu scene (the persistent components
//      Datos and AudioManager are created and the player's files read), sets
//      LevelManager::nivel and loads the match scene; the match's start-up
//      steps run on its first frame.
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

#include "data/content_loader.h"
#include "data/datos_so.h"
#include "menu/audio_manager_so.h"

inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kMatchSceneIndex = 1;

// The frame animations the match controller is given (fondos.json).
inline constexpr const char* kFondosExplosiones = "explosiones";
inline constexpr const char* kFondosExplosionesHabilidad = "explosioneshabilidad";

struct LoadedGame {
  std::unique_ptr<Content> content;
  DatosSO datosSO;
  AudioManagerSO audioManagerSO;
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
