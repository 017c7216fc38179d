/*
 * Keeps one instance across scene loads and chains the change through tween callbacks: the slide
 * in ends by starting the load, and the slide out ends by hiding the layer.
 */
#include "menu/transicion_escenas.h"

#include "platform/tween.h"
#include "platform/ui_rect.h"

void TransicionEscenas::OnCreate() {
  if (transicionEscenas != nullptr) {
    Destroy(Object());
    return;
  }
  transicionEscenas = this;
  DontDestroyOnLoad(Object());
}

void TransicionEscenas::OnDestroy() {
  // A duplicate is destroyed too, and must not clear the kept instance's pointer.
  if (transicionEscenas == this) transicionEscenas = nullptr;
}

void TransicionEscenas::TransicionEntrada(int escena) {
  canvas->SetActive(true);
  escenaACargar = escena;
  Tween::AnchorPosX(*spriteTransicion, 0, kDuracion).OnComplete([this] { CargandoEscena(); });
}

void TransicionEscenas::CargandoEscena() {
  auto load = SceneManager::LoadSceneAsync(SceneManager::ActiveScene().BuildIndex() + escenaACargar);
  if (load->isDone) return;
  Tween::AnchorPosX(*spriteTransicion, kFuera, kDuracion).SetDelay(kEspera).OnComplete([this] {
    canvas->SetActive(false);
  });
}
