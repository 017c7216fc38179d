#include "hud/leave_match.h"

#include "platform/scene.h"

void LeaveMatch::LoadPreviousScene() {
  SceneManager::LoadSceneAsync(SceneManager::ActiveScene().BuildIndex());
}
