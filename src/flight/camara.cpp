#include "flight/camara.h"

#include <limits>

#include "data/contenedor_datos.h"
#include "flight/game_manager.h"
#include "hud/game_manager_cartas.h"
#include "menu/level_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace {

constexpr float kMinFieldOfView = 100;
constexpr float kMaxFieldOfView = 112;
constexpr float kDepth = -10;
constexpr float kLead = 12;  // the follow keeps this far ahead of the character
constexpr float kPinchScale = 0.0001f;
constexpr float kWheelScale = 10;

const NivelesSo& CurrentLevel(const ContenedorDatos& datos) {
  return datos.niveles[static_cast<std::size_t>(LevelManager::nivel - 1)];
}

float Altura(float fieldOfView) { return (fieldOfView - kMaxFieldOfView) * 0.25f; }

// The pointer that Input::MousePosition follows: the first touch while
// there is one, else the mouse.
int FollowedPointer() { return Input::TouchCount() > 0 ? Input::GetTouch(0).id : PointerEvent::kMousePointer; }

bool PointerIsCameras() { return !Input::PressTakenByInterface(FollowedPointer()); }

}  // namespace

void Camara::OnCreate() {
  camara = this;
  if (mainCamera == nullptr) mainCamera = Object().GetComponent<Camera>();
  Object().SetLocalPosition({0, -3, kDepth});
  mainCamera->SetFieldOfView(kMinFieldOfView);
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
  Tween::Move(Object(), {6, Altura(sizeCamera), kDepth}, 1.5f).OnComplete([this] { CamaraEmpezar(); });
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

void Camara::OnFrame() {
  SceneObject& me = Object();
  // 1. The height from the zoom as it stood before this frame's zoom.
  if (activador3) {
    altura = Altura(mainCamera->FieldOfView());
    me.SetLocalPosition({me.LocalPosition().x, altura, kDepth});
  }
  // 2. Follow.
  if (pelota != nullptr && activador) SmoothCamera();
  const bool running = GameManager::juegoEstado;
  // 3. Press.
  if (Input::GetMouseButtonDown(0) && PointerIsCameras() && activador2 && running) {
    activador = false;
    touchStart = mainCamera->ScreenToViewportPoint(Vec3(Input::MousePosition(), 0));
  }
  // 4. Pinch or pan.
  if (!PinchOrPan()) return;
  // 5. Wheel.
  if (activador2 && running) Zooom(Input::ScrollWheelAxis() * kWheelScale);
}

bool Camara::PinchOrPan() {
  const bool running = GameManager::juegoEstado;
  // The touches down that belong to the camera; a third one makes it no pinch.
  Touch touches[2];
  int down = 0;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.phase == TouchPhase::Ended || Input::PressTakenByInterface(t.id)) continue;
    if (down < 2) touches[down] = t;
    ++down;
  }
  if (down == 2 && activador2 && running) {
    activador = false;
    const Vec2 p0 = touches[0].position, p1 = touches[1].position;
    const Vec2 before0 = p0 - touches[0].deltaPosition, before1 = p1 - touches[1].deltaPosition;
    Zooom(((p0 - p1).SqrLength() - (before0 - before1).SqrLength()) * kPinchScale);
    return true;
  }
  if (Input::GetMouseButton(0) && PointerIsCameras()) {
    if (!activador2) return false;
    if (running) {
      activador = false;
      // touchStart stays where the press began, so the camera keeps moving
      // each frame by the finger's offset from there.
      const Vec3 now = mainCamera->ScreenToViewportPoint(Vec3(Input::MousePosition(), 0));
      const Vec3 moved = Object().LocalPosition() + (touchStart - now);
      Object().SetLocalPosition({Clamp(moved.x, minX, maxX), altura, kDepth});
    }
  }
  return true;
}

void Camara::SmoothCamera() {
  const Vec3 p = Object().LocalPosition();
  pX = SmoothDamp(p.x, pelota->Position().x + kLead, currentVelocity, 0.3f, std::numeric_limits<float>::infinity(),
                  Time::DeltaTime());
  Object().SetLocalPosition({Clamp(pX, minX, maxX), altura, kDepth});
}

void Camara::Zooom(float increment) {
  mainCamera->SetFieldOfView(Clamp(mainCamera->FieldOfView() - increment, kMinFieldOfView, kMaxFieldOfView));
  const Vec3 p = Object().LocalPosition();
  Object().SetLocalPosition({Clamp(p.x, minX, maxX), p.y, kDepth});
}

void Camara::AumentoLanzar() {
  const float v = mainCamera->FieldOfView();
  if (v < 102) return;
  Tween::FieldOfView(*mainCamera, v - 2, 0.5f);
  Tween::FieldOfView(*mainCamera, v, 1.f).SetDelay(1.f);
}

void Camara::VolverCamaraInicio() { Tween::MoveX(Object(), 6, 1.f); }
