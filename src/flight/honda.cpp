#include "flight/honda.h"

#include <cmath>

#include "core/tween_ids.h"
#include "data/datos.h"
#include "flight/ball.h"
#include "flight/camara.h"
#include "flight/game_manager.h"
#include "flight/previous_path.h"
#include "hud/game_manager_cartas.h"
#include "hud/tutorial.h"
#include "menu/audio_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace {
constexpr float kRadioNormal = 3.5f;
constexpr float kRadioAbajo = 0.43f;
constexpr float kForceMinima = 5;
// A release throws when the pouch stood farther than sqrt(2) from the anchor.
constexpr float kSizeLanzar = 2;
constexpr float kReturnSeconds = 0.25f;
constexpr float kRestAngle = -90;  // the pouch's rotation at rest
// The camera stands 10 units in front of the play plane.
constexpr float kPlaneDepth = 10;
}  // namespace

void Honda::OnCreate() { honda = this; }

void Honda::OnDestroy() {
  if (honda == this) honda = nullptr;
}

void Honda::OnFirstFrame() {
  // The dots shrink by 0.15 from 1.5 while above 1, so the last six share
  // the smallest size.
  dots.clear();
  dots.reserve(10);
  float s = 1.5f;
  for (int k = 0; k < 10; ++k) {
    SceneObject& dot = prefapDots.Instantiate(Object().GetScene());
    dot.SetActive(false);
    dot.SetLocalScale({s, s, s});
    dots.push_back(&dot);
    if (s > 1) s -= 0.15f;
  }

  cueroInicial = {1.4f, 0.3f};
  Object().SetLocalPosition({cueroInicial.x, cueroInicial.y, 0});

  // Without the persistence component (a tool that builds a match alone)
  // the power keeps its construction value.
  if (Datos::datos != nullptr && Datos::datos->datosSO != nullptr) {
    const DatosSO& so = *Datos::datos->datosSO;
    potenciaHondaMaxima =
        so.PotenciaHonda.potenciaMaximaHonda[static_cast<std::size_t>(so.datosManager.nivelHonda - 1)];
  }
}

void Honda::ActualizarPosicionAnchor() {
  const Vec3 p = posicionAnchor->Position();
  anchorPos = {p.x, p.y};
}

Vec2 Honda::calculatePosition(float elapsedTime1) const {
  const Vec2 p0 = Object().Position().xy();
  const Vec2 u = (anchorPos - p0).Normalized();
  const float t = elapsedTime1;
  return p0 + u * force * t + Physics::Gravity() * (0.5f * t * t);
}

void Honda::OnDragStart(const PointerEvent&) {
  // A drag whose steps all return at once (not pickable, game held) leaves
  // size as the last aim left it; clearing it makes such a release cancel
  // instead of throwing with an old aim.
  size = 0;
  if (isPickable) {
    GameManagerCartas::gameManagerCartas->AnimacionHudPersonaje(-150, 0);
  } else if (Tutorial::tutorial) {
    Tutorial::tutorial->HondaVacia();
  }
}

void Honda::OnTap(const PointerEvent&) {
  if (!isPickable && Tutorial::tutorial) Tutorial::tutorial->HondaVacia();
}

void Honda::OnDrag(const PointerEvent& e) {
  if (!isPickable || !GameManager::juegoEstado || GameManager::gameManager->partidaGanada) return;
  apuntando_ = true;
  Camara& camara = *Camara::camara;
  camara.activador = false;
  camara.activador2 = false;

  const Vec3 p = camara.mainCamera->ScreenToWorldPoint({e.position.x, e.position.y, kPlaneDepth});
  mousePos = {p.x, p.y};
  direction = mousePos - anchorPos;
  rotacion = std::atan2(direction.y, direction.x) * 57.29578f - 180;

  // Measured before the pouch moves, and clamped with the radius the last
  // step left: the release judges the pull by where this step found it.
  SceneObject& cuero = Object();
  size = (anchorPos - cuero.Position().xy()).SqrLength();
  const Vec2 nueva = direction.SqrLength() >= radio * radio ? anchorPos + direction.Normalized() * radio : mousePos;
  cuero.SetPosition({nueva.x, nueva.y, 0});

  if (rotacion >= -290 && rotacion <= -240) {
    // Pulled down: the pouch stays at the anchor and the throw is weakest.
    radio = kRadioAbajo;
    cuero.SetRotation(0);
    force = kForceMinima;
  } else {
    radio = kRadioNormal;
    if (size > 0.1f) cuero.SetRotation(rotacion);
    const float d2 = (anchorPos - nueva).SqrLength();
    force = kForceMinima - (kForceMinima - potenciaHondaMaxima) / (kRadioNormal * kRadioNormal) * d2;
  }

  rotacionIzquierda->SetRotation(cuero.Rotation());
  rotacionDerecha->SetRotation(cuero.Rotation());
  if (direction.x <= 0.5f) rotacionHonda->SetLocalRotation(15 * Clamp(-0.35f * direction.x, 0, 1));

  dots[0]->SetActive(false);
  dots[1]->SetActive(false);
  // The release judges by this step's size: the path promises only a throw
  // that the release would make.
  const bool cancels = !(size > kSizeLanzar);
  for (std::size_t k = 2; k < dots.size(); ++k) {
    const Vec2 at = calculatePosition(0.1f * static_cast<float>(k));
    dots[k]->SetPosition({at.x, at.y, 0});
    dots[k]->SetActive(!cancels);
  }
  if (marcaCancelar) marcaCancelar->SetActive(cancels);
}

bool Honda::MuestraCancelar() const { return marcaCancelar && marcaCancelar->ActiveSelf(); }

bool Honda::Apuntando() const { return apuntando_ && Input::GetMouseButton(0); }

void Honda::OnDragEnd(const PointerEvent&) {
  apuntando_ = false;
  if (!isPickable) return;
  // A pull held while the last enemy died is let go without a throw.
  if (GameManager::juegoEstado && size > kSizeLanzar && !GameManager::gameManager->partidaGanada) {
    Throw();
  } else {
    Cancel();
  }
}

void Honda::Throw() {
  GameManager& gm = *GameManager::gameManager;
  isPickable = false;
  // The launch itself spends the character and advances the roster slot.
  Ball& b = *gm.pelotas[static_cast<std::size_t>(gm.contadorPersonajes)];
  b.LanzarPersonaje(-direction.Normalized() * force);
  if (trayectoria) trayectoria->Follow(b);
  if (Tutorial::tutorial) Tutorial::tutorial->Lanzado(b);
  HideDots();
  AnimacionHonda();
  ResetearPosiciones(false);
  if (gm.cantidadRestantePersonajes > 0) {
    GameManagerCartas::gameManagerCartas->AnimacionHudPersonaje(107.5f, 2);
    GameManagerCartas::gameManagerCartas->ResetearBotones();
  }
  Camara::camara->activador = true;
  Camara::camara->activador2 = false;
}

void Honda::Cancel() {
  HideDots();
  ResetearPosiciones(true);
  const GameManager& gm = *GameManager::gameManager;
  if (gm.cantidadRestantePersonajes > 0 && !gm.partidaGanada)
    GameManagerCartas::gameManagerCartas->AnimacionHudPersonaje(107.5f, 0);
  Camara::camara->activador = false;
  Camara::camara->activador2 = true;
}

void Honda::HideDots() {
  for (SceneObject* dot : dots) dot->SetActive(false);
  if (marcaCancelar) marcaCancelar->SetActive(false);
}

void Honda::ResetearPosiciones(bool activarIsPickable) {
  SceneObject& cuero = Object();
  Tween::LocalMove(cuero, {cueroInicial.x, cueroInicial.y, 0}, kReturnSeconds).OnComplete([this, activarIsPickable] {
    isPickable = activarIsPickable;
  });
  Tween::LocalRotate(*rotacionHonda, 0, kReturnSeconds);
  Tween::LocalRotate(cuero, kRestAngle, kReturnSeconds);
  rotacionIzquierda->SetRotation(0);
  rotacionDerecha->SetRotation(0);
}

void Honda::AnimacionHonda() {
  SceneObject& marco = *rotacionHonda;
  animacion = Tween::Sequence();
  for (float angle : {-10.f, 10.f, -5.f, 5.f, 0.f}) animacion.Append(Tween::LocalRotate(marco, angle, 0.15f));
  animacion.SetId(TweenIds::kSlingshotWobble);
}

void Honda::OnTriggerBegin(Collider& other) {
  if (other.CompareTag(GameManager::tagSonidoElastico)) AudioManager::Efecto(0);
}
