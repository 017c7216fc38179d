#include "flight/game_manager.h"

#include <cassert>

#include "data/contenedor_datos.h"
#include "data/skins.h"
#include "flight/ball.h"
#include "flight/camara.h"
#include "flight/honda.h"
#include "flight/skin_accesorio.h"
#include "hud/tutorial.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "platform/audio.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/trail.h"
#include "platform/tween.h"

void GameManager::OnCreate() {
  gameManager = this;
  objectPollingSO->VaciarVariables();
  objectPollingSO->PoolParticulas();
  Application::ReclaimMemory();
}

void GameManager::OnDestroy() {
  if (gameManager == this) gameManager = nullptr;
}

void GameManager::OnFirstFrame() {
  objectPollingSO->IniciarStart();
  juegoEstado = true;

  // The slingshot's own creation step registers Honda::honda inside this call.
  honda = &contenedorDatos->prefaps[2].Get().Instantiate(Object().GetScene());

  cantidadPersonajes = static_cast<std::int32_t>(contenedorDatos->personajes.size());
  pelotas.assign(static_cast<std::size_t>(cantidadPersonajes), nullptr);

  enemigos = &Object().GetScene().CreateObject("Enemigos");
  enemigos->SetLocalPosition({0, 0, 0});

  // Deactivated at once, so a character's own first-frame step waits until
  // its slot is first loaded.
  const ObjectTemplate& personaje = contenedorDatos->prefaps[0].Get();
  for (std::int32_t i = 0; i < cantidadPersonajes; ++i) {
    SceneObject& obj = personaje.Instantiate(Object().GetScene());
    obj.SetActive(false);
    pelotas[static_cast<std::size_t>(i)] = obj.GetComponent<Ball>();
  }

  VestirSkins();
  TakeLevelEnemyCount();
  spawnScore = 4;

  // A match built without the persistent audio player (a tool or a test that
  // starts at the match scene) has no music to fade.
  if (AudioManager::audioManager != nullptr && AudioManager::audioManager->musicaFondo != nullptr)
    Tween::Volume(*AudioManager::audioManager->musicaFondo, 0.3f, 0.5f);
}

void GameManager::VestirSkins() {
  const ContenedorDatos& datos = *contenedorDatos;
  SpriteRef accesorio;
  if (!datos.skinsPersonajesSprites.empty())
    accesorio =
        datos.skinsPersonajesSprites[static_cast<std::size_t>(SkinsElegidas::Personaje(datos))].spriteSkinPersonaje;
  for (Ball* b : pelotas)
    if (auto* skin = b->Object().GetComponentInChildren<SkinAccesorio>(true)) skin->Vestir(accesorio);
  if (datos.skinHondas.empty() || !Honda::honda || !Honda::honda->rotacionHonda) return;
  const SpriteRef marco = datos.skinHondas[static_cast<std::size_t>(SkinsElegidas::Honda(datos))].spriteSkinHonda;
  auto* frame = Honda::honda->rotacionHonda->GetComponent<SpriteRenderer>();
  if (marco.IsValid() && frame) frame->SetSprite(marco);
}

void GameManager::TakeLevelEnemyCount() {
  const NivelesSo& nivel = contenedorDatos->niveles[static_cast<std::size_t>(LevelManager::nivel - 1)];
  enemigosIniciales = static_cast<std::int32_t>(nivel.posicionesEnemigos.size());
  // Every level holds at least one enemy (the content loader refuses one
  // without); the guard keeps a broken layout from dividing by zero.
  assert(enemigosIniciales > 0);
  sumarPuntos = enemigosIniciales > 0 ? 52000 / enemigosIniciales : 0;
}

void GameManager::SeleccionarPersonajeBoton(int tipo) {
  const std::size_t s = static_cast<std::size_t>(contadorPersonajes);
  Ball* b = pelotas[s];
  const Personajes& personaje = contenedorDatos->personajes[static_cast<std::size_t>(tipo)];

  // Whatever the slot held (a character thrown five launches ago, or one
  // loaded and not yet thrown) leaves play first.
  ReiniciarTodasLasPelotas(contadorPersonajes);
  b->spriteRenderer->SetSprite(personaje.sprites[0]);
  SceneObject& seat = *Honda::honda->posicionRespawn;
  b->Object().SetPosition(seat.Position());
  b->Object().SetActive(true);
  b->tipoDePersonaje = tipo;
  b->Object().SetParent(&seat, true);
  b->trailRenderer->SetHeadColor(personaje.colorTrailRenderStart.ToColorF());
  b->trailRenderer->SetTailColor(personaje.colorTrailRenderEnd.ToColorF());

  Camara::camara->pelota = &b->Object();
  Camara::camara->activador = true;
  Camara::camara->activador2 = true;
  Honda::honda->isPickable = true;

  const Vec3 p = b->Object().Position();
  objectPollingSO->SpawnParticulasPersonajes(Vec2{p.x, p.y}, tipo);
}

void GameManager::CambioSprite(SpriteRenderer& renderer, int personaje, int tipoDeSprite) {
  renderer.SetSprite(
      contenedorDatos->personajes[static_cast<std::size_t>(personaje)].sprites[static_cast<std::size_t>(tipoDeSprite)]);
}

std::int32_t GameManager::Puntos() {
  const std::int32_t puntos = spawnScore > 0 ? sumarPuntos : sumarPuntos / 2;
  score += puntos;
  UIManager::uIManager->ActualizarTextoScore();
  return puntos;
}

std::int32_t GameManager::PuntosBloques() {
  if (!activadorBloquesPuntos) return 0;
  score += 100;
  UIManager::uIManager->ActualizarTextoScore();
  return 100;
}

void GameManager::CaramelosColeccion(int carameloColeccion) {
  // A level holds at most as many candies as there are flags; an index
  // outside them is a content fault and is dropped rather than written past
  // the end.
  assert(carameloColeccion >= 0 && static_cast<std::size_t>(carameloColeccion) < caramelos.size());
  if (carameloColeccion < 0 || static_cast<std::size_t>(carameloColeccion) >= caramelos.size()) return;
  caramelos[static_cast<std::size_t>(carameloColeccion)] = true;
}

void GameManager::ReiniciarPelotas() {
  activadorBloquesPuntos = true;
  partidaGanada = false;
  contadorPersonajes = 0;
  spawnScore = 4;
  for (std::int32_t i = 0; i < cantidadPersonajes; ++i) ReiniciarTodasLasPelotas(i);
  caramelos.assign(caramelos.size(), false);
  Camara::camara->Resetear();
  // The next-level step has already advanced LevelManager::nivel.
  TakeLevelEnemyCount();
  objectPollingSO->ResetearTodos();
}

void GameManager::Tutoriales() {
  if (Tutorial::tutorial) Tutorial::tutorial->NivelNuevo();
}

void GameManager::ReiniciarTodasLasPelotas(int i) { pelotas[static_cast<std::size_t>(i)]->ResetearValoresPelota(); }

void GameManager::SumarContadorPersonajes() {
  contadorPersonajes = contadorPersonajes < 4 ? contadorPersonajes + 1 : 0;
}

void GameManager::RestarSpawnScore() {
  if (spawnScore > 0) --spawnScore;
}
