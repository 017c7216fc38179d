// Opens the match of a level on a runtime whose scenes are registered
// (RegisterScenes, scenes/game_setup.h), as a tester's shortcut past the menu:
// the start scene and the menu scene first, at once, so that the persistent
// components are made, the player's files read and the runtime
// configuration applied, then the match scene of level `nivel`. The match's
// start-up steps run on the next frame.
#pragma once

#include "engine/scene/runtime.h"
#include "menu/level_manager.h"
#include "scenes/game_setup.h"

inline void OpenMatch(engine::Runtime& runtime, int nivel) {
  runtime.Scenes().LoadNow(kStartSceneIndex);
  runtime.Scenes().LoadNow(kMenuSceneIndex);
  LevelManager::nivel = nivel;
  runtime.Scenes().LoadNow(kMatchSceneIndex);
}

// Opens the whole game: the start scene, whose first frame brings the menu
// in behind the curtain.
inline void OpenGame(engine::Runtime& runtime) { runtime.Scenes().LoadNow(kStartSceneIndex); }
