#include "flight/camara.h"

#include <algorithm>
#include <cmath>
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
// How far from a bound a pan (world units) or a zoom (degrees) begins to
// ease into it.
constexpr float kPanEase = 1;
constexpr float kZoomEase = 2;

// Levels count from 1, so level 1 reads niveles[0]; LevelManager::nivel must be at least 1 and
// within the table.
const NivelesSo& CurrentLevel(const ContenedorDatos& datos) {
  return datos.niveles[static_cast<std::size_t>(LevelManager::nivel - 1)];
}

// Shared by the glide in Resetear and the tie in OnFrame, so the height doesn't jump when the tie
// takes over. A field of view of 106 gives -1.5.
float Altura(float fieldOfView) { return (fieldOfView - kMaxFieldOfView) * 0.25f; }

// A pan or a zoom eases into its bound instead of stopping dead at it.
// Within `margin` of the bound a step toward it covers less the closer it
// gets: the push u past the margin's edge places the value at
// u - u^2 / (4 margin) into the margin, so the bound is reached, with no
// speed left, after a push of twice the margin. Being a function of the
// push, where a zoom ends does not depend on how its steps were cut. Steps
// away from the bound, and a value already outside (put back on the bound),
// are as before.
float EaseIntoBound(float value, float step, float lo, float hi, float margin) {
  if (value < lo || value > hi) return Clamp(value, lo, hi);
  const float bound = step < 0 ? lo : hi;
  const float left = std::abs(bound - value);
  float travel = std::abs(step);
  const float free = std::max(0.f, left - margin);
  if (travel <= free) return value + step;
  travel -= free;
  // The push already spent inside the margin, then the one this step adds.
  const float inside = std::min(left, margin);
  const float push = 2 * margin * (1 - std::sqrt(inside / margin)) + travel;
  if (push >= 2 * margin) return bound;
  const float k = 1 - push / (2 * margin);
  const float remaining = margin * k * k;
  return step < 0 ? lo + remaining : hi - remaining;
}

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
  // Leaves the pointer alone if another camera has registered itself since.
  if (camara == this) camara = nullptr;
}

void Camara::OnFirstFrame() { Resetear(); }

void Camara::Resetear() {
  activador3 = false;
  activador = false;
  activador2 = false;
  // Otherwise the next follow would start with the speed left over from the last one.
  currentVelocity = 0;
  pelota = nullptr;

  const float sizeCamera = CurrentLevel(*contenedorDatos).sizeCamera;
  Tween::Move(Object(), {6, Altura(sizeCamera), kDepth}, 1.5f).OnComplete([this] { CamaraEmpezar(); });
  Tween::FieldOfView(*mainCamera, sizeCamera, 1.5f);
}

void Camara::CamaraEmpezar() {
  activador3 = true;
  // Harmless without a target: OnFrame follows only once pelota is set as well.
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
      const float x = Object().LocalPosition().x;
      Object().SetLocalPosition({EaseIntoBound(x, (touchStart - now).x, minX, maxX, kPanEase), altura, kDepth});
    }
  }
  return true;
}

void Camara::SmoothCamera() {
  const Vec3 p = Object().LocalPosition();
  // The goal held within the bounds, so that the follow slows into a bound
  // rather than running into it at speed.
  const float goal = Clamp(pelota->Position().x + kLead, minX, maxX);
  pX = SmoothDamp(p.x, goal, currentVelocity, 0.3f, std::numeric_limits<float>::infinity(), Time::DeltaTime());
  Object().SetLocalPosition({Clamp(pX, minX, maxX), altura, kDepth});
}

void Camara::Zooom(float increment) {
  mainCamera->SetFieldOfView(
      EaseIntoBound(mainCamera->FieldOfView(), -increment, kMinFieldOfView, kMaxFieldOfView, kZoomEase));
  const Vec3 p = Object().LocalPosition();
  Object().SetLocalPosition({Clamp(p.x, minX, maxX), p.y, kDepth});
}

void Camara::AumentoLanzar() {
  const float v = mainCamera->FieldOfView();
  // The tween bypasses the clamp in Zooom, so this keeps v - 2 from falling below 100.
  if (v < 102) return;
  Tween::FieldOfView(*mainCamera, v - 2, 0.5f);
  // The first tween ends at 0.5 s and this one starts at 1 s, so the zoom holds for half a second
  // and is back at v after 2 s.
  Tween::FieldOfView(*mainCamera, v, 1.f).SetDelay(1.f);
}

// Leaves the flags and pelota as they are; with a target and activador set, SmoothCamera would
// write x during the tween too.
void Camara::VolverCamaraInicio() { Tween::MoveX(Object(), 6, 1.f); }
