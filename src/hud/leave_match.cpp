#include "hud/leave_match.h"

#include "menu/level_manager.h"
#include "platform/scene.h"

void LeaveMatch::LoadPreviousScene() {
  LevelManager::nivel = firstLevel;
  SceneManager::LoadSceneAsync(SceneManager::ActiveScene().BuildIndex());
}
