#include "flight/camara.h"

#include "data/contenedor_datos.h"
#include "hud/game_manager_cartas.h"
#include "menu/level_manager.h"
#include "platform/camera.h"
#include "platform/tween.h"

namespace {
const NivelesSo& CurrentLevel(const ContenedorDatos& datos) {
  return datos.niveles[static_cast<std::size_t>(LevelManager::nivel - 1)];
}
}  // namespace

void Camara::OnCreate() {
  camara = this;
  if (mainCamera == nullptr) mainCamera = Object().GetComponent<Camera>();
  Object().SetLocalPosition({0, -3, -10});
  mainCamera->SetFieldOfView(100);
}

void Camara::OnDestroy() {
  if (camara == this) camara = nullptr;
}

void Camara::OnFirstFrame() { Resetear(); }

void Camara::Resetear() {
  activador3 = false;
  activador = false;
  activador2 = false;
  currentVelocity = 0;
  pelota = nullptr;

  const float sizeCamera = CurrentLevel(*contenedorDatos).sizeCamera;
  Tween::Move(Object(), {6, (sizeCamera - 112) * 0.25f, -10}, 1.5f).OnComplete([this] {
    CamaraEmpezar();
  });
  Tween::FieldOfView(*mainCamera, sizeCamera, 1.5f);
}

void Camara::CamaraEmpezar() {
  activador3 = true;
  activador = true;
  activador2 = true;
  GameManagerCartas::gameManagerCartas->AnimacionHudPersonaje(107.5f, 0);
  const NivelesSo& nivel = CurrentLevel(*contenedorDatos);
  minX = nivel.minX + 1;
  maxX = nivel.maxX;
}
