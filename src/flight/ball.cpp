#include "flight/ball.h"

#include "data/datos.h"
#include "data/habilidades.h"
#include "flight/camara.h"
#include "flight/game_manager.h"
#include "hud/game_manager_cartas.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/trail.h"
#include "platform/tween.h"

void Ball::OnCreate() {
  vectorDespuesDeLanzar = {1.2f, 0.8f};
  addForce = {20, -25};
}

void Ball::OnFirstFrame() {
  // Without the persistence component (a tool that builds a match alone)
  // the parameters keep their construction values.
  if (Datos::datos == nullptr || Datos::datos->datosSO == nullptr) return;
  const DatosSO& so = *Datos::datos->datosSO;
  const Habilidades& h = so.habilidades;
  auto lvl = [&so](int tipo) { return so.datosManager.nivelPersonaje[static_cast<std::size_t>(tipo)]; };

  velocidad = PorNivel(h.velocidadMaxima, lvl(tipoDePersonaje));
  cantidadVueltas = PorNivel(h.cantidadVueltas, lvl(3));
  sizePersonaje = PorNivel(h.sizePersonaje, lvl(3));
  direccionesBananas = PorNivel(h.habilidadBananas, lvl(2)).direccionY;
  // Taken from the fan itself, so Scatter's loop cannot index past direccionesBananas.
  cantidadBananas = static_cast<std::int32_t>(direccionesBananas.size());
  sizeExplosion = PorNivel(h.sizeExplosionHabilidad5, lvl(4));
  mass = PorNivel(h.mass, lvl(0));

  activableHabilidad = false;
  colHabilidad->SetEnabled(false);
  spriteOjosExplosion->SetEnabled(false);
  spriteOjosExplosion->SetColor({1, 1, 1, 1});
}

void Ball::LanzarPersonaje(Vec2 force) {
  GameManager& gm = *GameManager::gameManager;
  // Cycles through slots 0 to 4 (3 gives 4, 4 gives 0). SeleccionarPersonajeBoton loads the slot
  // this points to, so the next card leaves the character now in flight alone.
  gm.contadorPersonajes = gm.contadorPersonajes < 4 ? gm.contadorPersonajes + 1 : 0;
  gm.cantidadRestantePersonajes -= 1;
  // Puntos pays half once this reaches 0. From 4, the fourth launch brings it there, so what that
  // launch scores is already halved.
  if (gm.spawnScore > 0) --gm.spawnScore;
  GameManagerCartas::gameManagerCartas->RestarCartas(tipoDePersonaje);

  Object().SetParent(nullptr, true);
  rb->SetKinematic(false);
  rb->SetVelocity(force);
  trailRenderer->SetEnabled(true);
  // True here means that no flight-ending ability has been fired: Scatter, Spin and Explode set it
  // to false, and DespuesDeLanzar reads it before the flying sprite and before retiring.
  habilidadUsada = true;
  StartRoutine(DespuesDeLanzar());
  // The loss routine decides 12 s later; a throw that wins still starts it.
  if (gm.cantidadRestantePersonajes <= 0) UIManager::uIManager->PerdisteCorutina();
  SetSprite(kSpriteLanzado);
  Object().SetRotation(Object().Rotation() - 10);
}

TimedRoutine Ball::DespuesDeLanzar() {
  Tween::Scale(Object(), Vec3{vectorDespuesDeLanzar.x, vectorDespuesDeLanzar.y, 0}, 0.5f).SetLoops(2, LoopType::kYoyo);
  co_await Wait(0.15f);

  col->SetEnabled(true);
  col2->SetEnabled(true);
  Burst();
  colHabilidad->SetEnabled(true);
  activableHabilidad = true;
  particulasRastreo->Object().SetActive(true);
  Camara::camara->AumentoLanzar();
  AudioManager::Efecto(1);
  co_await Wait(0.5f);

  // Contacts do not count here: a character that hit something early shows
  // its flying sprite again.
  if (habilidadUsada) SetSprite(kSpriteVuelo);
  co_await Wait(1.5f);

  if (GameManager::gameManager->enemigos->ChildCount() > 0) Camara::camara->activador2 = true;
  co_await Wait(10);

  if (habilidadUsada) DesactivarPelota();
}

void Ball::DesactivarPelota() {
  rb->SetKinematic(true);
  rb->Sleep();
  Object().SetRotation(0);
  trailRenderer->SetEnabled(false);
  col->SetEnabled(false);
  colHabilidad->SetEnabled(false);
  activableHabilidad = false;
  pointEffector->SetEnabled(false);
  Object().SetActive(false);
  Burst();
  AudioManager::Efecto(3);
}

void Ball::ResetearValoresPelota() {
  // Comes first: a routine left waiting from an earlier throw could otherwise switch colliders on
  // again or retire the character loaded next.
  StopAllRoutines();

  SceneObject& particulas = particulasRastreo->Object();
  particulas.SetActive(false);
  particulasRastreo->Clear();

  SceneObject& obj = Object();
  obj.SetActive(false);
  obj.SetParent(nullptr, true);
  obj.SetLocalPosition({0, 0, 0});

  rb->SetKinematic(true);
  rb->Sleep();
  // Undoes the mass set by Boost; the collider, tag, scale and colour lines below likewise undo
  // Spin and Explode.
  rb->SetMass(1.5f);

  col->SetEnabled(false);
  col2->SetEnabled(false);
  col->SetTrigger(false);
  col->SetRadius(0.51f);
  col2->SetRadius(0.51f);
  col2->SetUsedByForceField(false);
  colHabilidad->SetEnabled(false);

  obj.SetRotation(0);
  col2->Object().SetTag(GameManager::tagExplosiones);

  activableHabilidad = false;
  trailRenderer->SetEnabled(false);
  // Hiding the trail doesn't empty it; without this the old flight's streak could show at the next
  // launch.
  trailRenderer->Clear();

  obj.SetLocalScale({1, 1, 1});
  spriteRenderer->SetEnabled(true);
  spriteRenderer->SetColor({1, 1, 1, 1});
}

void Ball::OnContactBegin(const Contact& contact) {
  SetSprite(kSpriteGolpe);
  trailRenderer->SetEnabled(false);
  particulasRastreo->Stop();
  // The explosion may still be fired after a hit.
  if (tipoDePersonaje != 4) {
    colHabilidad->SetEnabled(false);
    activableHabilidad = false;
  }
  // Compared squared, so the limit is a speed of about 7.07: a relative velocity of (6, 4) gives
  // 52 and bursts, (5, 5) gives exactly 50 and doesn't.
  if (contact.relativeVelocity.SqrLength() > 50) Burst();
}

void Ball::OnTriggerBegin(Collider& other) {
  if (!FirstMeeting(other)) return;
  ObjectPollingSO& pools = *GameManager::gameManager->objectPollingSO;
  const Vec2 at = Object().Position().xy();
  if (other.CompareTag(GameManager::tagLimites)) {
    // Frozen where it is.
    particulasRastreo->Stop();
    rb->SetKinematic(true);
    rb->Sleep();
    col->SetEnabled(false);
    col2->SetEnabled(false);
    colHabilidad->SetEnabled(false);
    activableHabilidad = false;
  } else if (other.CompareTag(GameManager::tagWater)) {
    const float speed2 = rb->Velocity().SqrLength();
    if (speed2 >= 10) {
      SetSprite(kSpriteGolpe);
      trailRenderer->SetEnabled(false);
      colHabilidad->SetEnabled(false);
      // A spinning character flies on its effect collider alone (the tap
      // took its body collider): with that off too it would pass the level
      // bounds unseen under the water and fly on, awake, to the end of its
      // turns. So the spin keeps it, and the bounds freeze the character.
      if (!col2->Object().CompareTag(GameManager::tagHabilidad4)) col2->SetEnabled(false);
      activableHabilidad = false;
      particulasRastreo->Stop();
      AudioManager::Efecto(4);
    }
    if (speed2 >= 9) pools.SpawnParticulas(at, 0);
  } else if (other.CompareTag(GameManager::tagGrassInteractive)) {
    SceneObject& grass = other.Object();
    grass.SetActive(false);
    pools.SpawnParticulas(grass.Position().xy(), 5);
    AudioManager::Efecto(23);
  }
}

bool Ball::FirstMeeting(const Collider& other) {
  if (metFrame_ != Time::FrameCount()) {
    // The list is emptied on the first trigger of a new frame, so a collider met again in a later
    // frame counts again. Its pointers are only compared, never followed.
    metFrame_ = Time::FrameCount();
    metThisFrame_.clear();
  }
  for (const Collider* c : metThisFrame_)
    if (c == &other) return false;
  metThisFrame_.push_back(&other);
  return true;
}

void Ball::Burst() {
  GameManager::gameManager->objectPollingSO->SpawnParticulasPersonajes(Object().Position().xy(), tipoDePersonaje);
}

void Ball::SetSprite(int estado) { GameManager::gameManager->CambioSprite(*spriteRenderer, tipoDePersonaje, estado); }
