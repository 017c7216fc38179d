// The controller of the match scene: it has the level built, creates the
// slingshot and the roster of characters, keeps the score and the per-attempt
// bookkeeping, and resets an attempt for restart and next level.
//
// Steps, in the order the engine runs them:
//   OnCreate      registers GameManager::gameManager, forgets the level
//                 builder's pooled objects of the previous scene, fills the
//                 effect pools, hints that memory may be reclaimed;
//   OnFirstFrame  starts the level build (objects placed 0.1 s later), raises
//                 juegoEstado, creates the slingshot (its OnCreate registers
//                 Honda::honda inside this step), the roster (inactive), the
//                 "Enemigos" group, dresses the roster and the slingshot in
//                 the chosen skins, fixes the points per enemy and fades
//                 the music to 0.3 over 0.5 s;
//   OnDestroy     clears GameManager::gameManager.
//
// Authored references (contenedorDatos, explosiones, explosioneshabilidad,
// objectPollingSO) must be set before the component's object becomes active:
// the scene layout holds its objects inactive while it builds them. The data
// assets are owned by the loaded content and outlive the scene.
//
// Operations are called from the main thread by the card deck, the
// characters, enemies, blocks, candies and the HUD; they are safe inside
// physics notifications, tween callbacks and routine steps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class Ball;
class SpriteRenderer;
struct ContenedorDatos;
struct FondosSo;
struct ObjectPollingSO;

class GameManager : public Component {
 public:
  static inline GameManager* gameManager = nullptr;
  // The game-running flag: the slingshot, the character taps, the card picks
  // and the camera's player control act only while it is true. Static, so it
  // keeps its value across scene changes.
  static inline bool juegoEstado = false;

  // Physics tag names.
  static constexpr const char* tagLimites = "Limites";
  static constexpr const char* tagWater = "Water";
  static constexpr const char* tagExplosiones = "Explosiones";
  static constexpr const char* tagHabilidad4 = "Habilidad4";
  static constexpr const char* tagHabilidad5 = "Habilidad5";
  static constexpr const char* tagSonidoElastico = "SonidoElastic";
  static constexpr const char* tagGrassInteractive = "GrassInteractive";
  static constexpr const char* tagPersonaje = "Personaje";
  static constexpr const char* tagColeccionable = "Coleccionable";

  std::int32_t enemigosIniciales = 0;
  std::int32_t score = 0;
  std::int32_t sumarPuntos = 0;
  SceneObject* enemigos = nullptr;  // the enemies group; its child count is the enemies alive
  SceneObject* honda = nullptr;     // root of the slingshot instance
  std::vector<Ball*> pelotas;       // the roster, one per character type
  std::int32_t cantidadRestantePersonajes = 0;
  std::int32_t cantidadPersonajes = 0;
  std::int32_t contadorPersonajes = 0;  // roster slot of the next pick and launch, 0..4
  std::int32_t spawnScore = 4;          // launches left that earn full enemy points
  ContenedorDatos* contenedorDatos = nullptr;
  FondosSo* explosiones = nullptr;
  FondosSo* explosioneshabilidad = nullptr;
  bool activadorBloquesPuntos = true;
  // The attempt is won: set when the last enemy's death starts the win
  // routine, cleared by the attempt's reset. From then on no card is picked
  // and nothing is thrown, so the cards left stay the player's (the win
  // screen stores them).
  bool partidaGanada = false;
  SpriteRenderer* spriteTutorial = nullptr;  // not read: the tutorial draws its hand on the canvas
  ObjectPollingSO* objectPollingSO = nullptr;
  std::vector<bool> caramelos = std::vector<bool>(5, false);

  std::int32_t& Score() { return score; }
  std::int32_t& CantidadRestantePersonajes() { return cantidadRestantePersonajes; }

  // Loads character type `tipo` into the current roster slot, seats it in the
  // slingshot's pouch, points the camera at it, lets the slingshot be dragged
  // and shows a character burst. A second pick before a launch replaces the
  // first in the same slot.
  void SeleccionarPersonajeBoton(int tipo);
  // renderer's sprite = contenedorDatos->personajes[personaje].sprites[tipoDeSprite].
  void CambioSprite(SpriteRenderer& renderer, int personaje, int tipoDeSprite);
  // An enemy died: sumarPuntos while spawnScore > 0, half of it afterwards.
  // Returns the points added, for the points shown where it died.
  std::int32_t Puntos();
  // A block broke: 100 points while activadorBloquesPuntos. Returns the
  // points added (0 while the block points are off).
  std::int32_t PuntosBloques();
  void CaramelosColeccion(int carameloColeccion);
  // Resets the attempt: roster, candies, camera glide, points per enemy for
  // the level LevelManager::nivel now names, then rebuilds the level.
  void ReiniciarPelotas();
  void ReiniciarTodasLasPelotas(int i);
  void SumarContadorPersonajes();
  void RestarSpawnScore();
  // Called by the terrain routine between the old terrain sinking and the
  // new one rising: the tutorial (hud/tutorial.h) takes the level laid.
  void Tutoriales();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // Dresses the roster in the chosen character skin and the slingshot's
  // frame in the chosen slingshot skin (data/skins.h), once, on the first
  // frame: a choice made on the skins screen shows from the next match.
  void VestirSkins();
  // enemigosIniciales and sumarPuntos from the level LevelManager::nivel names.
  void TakeLevelEnemyCount();
};
