/*
 * Goes back one scene through the curtain if there is one, otherwise by a direct asynchronous
 * load, never both.
 */
#include "hud/leave_match.h"

#include "menu/transicion_escenas.h"
#include "platform/scene.h"

void LeaveMatch::LoadPreviousScene() {
  if (TransicionEscenas* curtain = TransicionEscenas::transicionEscenas) {
    curtain->TransicionEntrada(-1);
    return;
  }
  SceneManager::LoadSceneAsync(SceneManager::ActiveScene().BuildIndex() - 1);
}
