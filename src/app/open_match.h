// Opens the match of a level on a runtime whose scenes are registered
// (RegisterScenes, core/game_setup.h): the menu scene first, at once, so that
// the persistent components are made and the player's files read, then the
// match scene of level `nivel`, which leaving the match comes back to until
// the menu has its level select. The match's start-up steps run on the next
// frame.
#pragma once

#include "core/game_setup.h"
#include "engine/scene/runtime.h"
#include "hud/leave_match.h"
#include "menu/level_manager.h"

inline void OpenMatch(engine::Runtime& runtime, int nivel) {
  runtime.Scenes().LoadNow(kMenuSceneIndex);
  LevelManager::nivel = nivel;
  LeaveMatch::firstLevel = nivel;
  runtime.Scenes().LoadNow(kMatchSceneIndex);
}
