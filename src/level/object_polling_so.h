// The level builder's data asset: the object templates by kind, the type
// catalogues that placement records index, the effect pool definitions, the
// content catalogue and the material asset; and, at run time, the pools of
// level objects, terrain pieces, edge colliders and effects of the match
// scene, with the steps that build, clear and rebuild a level.
//
// prefaps by index: 0 block, 1 enemy, 2 explosive tank, 3 balloon, 4 extra
// object, 5 grass tuft, 6 terrain shape.
//
// Ownership: the asset lives as long as the application (it is owned by the
// loaded content) and contenedorDatos points at the catalogue loaded with it.
// The pooled scene objects belong to the match scene; the lists only point at
// them, so they are forgotten (VaciarVariables) when the match scene starts
// and when the player leaves it, never freed here. Nothing is destroyed while
// the scene lives: objects leave play by being deactivated.
//
// Order of a match (all on the main thread):
//   creation of the match controller: VaciarVariables, PoolParticulas;
//   its first frame: IniciarStart, then (same frame, after it returns) the
//     controller creates the slingshot and the enemies group; objects are
//     placed 0.1 s later, the slingshot moved at 0.5 s, the terrain is up by
//     1.2 s and the dissolve ends, with physics back on the fixed step, at
//     2.5 s;
//   restart / next level: the caller stops every routine and sweeps the
//     tweens, then ResetearTodos (the next level raises LevelManager::nivel
//     first, and starts the terrain routine with AnimacionesSpriteShapeArriba
//     while nivel still names the level being left). Stopping every routine
//     may cut the terrain routine midway; ResetearTodos and the next terrain
//     routine first finish what it left undone, so the level always ends
//     with its whole terrain, colliders and slingshot position.
// The current level is always read anew as
// contenedorDatos->niveles[LevelManager::nivel - 1].
//
// The routines here have no owner (the asset is not a component): they end
// with Routines::StopAll, which every restart, next level and exit runs
// before the pooled objects could go. Do not call the build steps while no
// match scene is loaded.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "level/bloques_so.h"
#include "level/fondos_so.h"
#include "level/object_pooling_particulas.h"
#include "level/objectos_extras_so.h"
#include "level/shaders_so.h"
#include "level/tipos_de_enemigos.h"
#include "level/tipos_grass_interactive.h"
#include "platform/routine.h"
#include "platform/template_registry.h"

struct ContenedorDatos;
struct NivelesSo;
class SceneObject;
class Bloques;
class Enemy;
class TanqueExplosivo;
class Globos;
class ObjectosExtras;
class GrassInteractive;
class TerrainRenderer;
class EdgeCollider;

struct ObjectPollingSO {
  // ---- authored ----
  std::vector<TemplateRef> prefaps;
  std::vector<BloquesSo> contenedorTipoBloques;
  std::vector<TiposDeEnemigos> contenedorTipoEnemigos;
  std::vector<FondosSo> contenedorTiposGlobos;
  std::vector<ObjectosExtrasSo> contenedorObjectosExtras;
  std::vector<TiposGrassInteractive> tiposGrassInteractive;
  std::vector<ObjectPoolingParticulas> objectPoolingParticulas;
  ContenedorDatos* contenedorDatos = nullptr;
  ShadersSo shadersSo;

  // ---- run time: level object pools, in creation order ----
  std::vector<Bloques*> listaBloques;
  // The group object "Bloques" at the origin: parent of every pooled block,
  // tank, balloon and extra object. Enemies go under GameManager::enemigos,
  // grass has no parent.
  SceneObject* posicionRespawn = nullptr;
  std::vector<Enemy*> listaEnemigos;
  std::vector<TanqueExplosivo*> listaTanques;
  std::vector<Globos*> listaGlobos;
  std::vector<ObjectosExtras*> listaObjectosExtras;
  std::vector<GrassInteractive*> listaGrassInteractive;

  // ---- run time: terrain ----
  // Piece i shows terrain record i; a piece stands at x 0, y -25 hidden and
  // y 0 shown. Each edge collider sits alone on an object at the origin.
  std::vector<TerrainRenderer*> listaSpriteShape;
  std::vector<EdgeCollider*> listaSpriteShapeEdgesColliders;
  int cantidadSpriteShapes = 0;  // pieces in use, as the terrain routine last read
  int cantidadEdgeCollider = 0;  // colliders in use, read the same way
  // The terrain routine's progress: the step it runs next (2 or 3; 0 once it
  // has ended or none was started) and its handle. A routine cut midway by
  // Routines::StopAll leaves its level half laid; FinishCutTerrain completes
  // it from here.
  int terrainNextStep = 0;
  RoutineHandle terrainRoutine;

  // Counts the times the pools were forgotten (VaciarVariables). What a
  // dissolve of a forgotten level would still do on completing (clear the
  // pools, place them again, switch the physics back to the fixed step) is
  // dropped: leaving the match forgets the pools and then completes every
  // tween, a rebuild's dissolve among them, and the world must stay held.
  std::uint64_t forgetCount = 0;

  // ---- run time: effect pools by tag, first in first out ----
  // Tags: 0 water splash, 1 block debris, 2 character burst, 3 split
  // fragment, 4 scatter objects, 5 grass burst; and what answers a hit,
  // which a content may leave out (its spawns then show nothing): 6 impact
  // dust, 7 blast ring, 8 an enemy's end. A spawn takes the front object
  // and puts it at the back: the queue only rotates.
  std::map<int, std::deque<SceneObject*>> poolP;

  // ---- the match controller's calls ----
  // VaciarVariables, then PoolParticulas. (The controller runs the two itself.)
  void IniciarAwake();
  // First build of the current level, see the order at the top.
  void IniciarStart();
  // Rebuild behind a dissolve with the physics held still: standing blocks
  // burst at once, everything is cleared at 0.7 s, placed again at 0.8 s and
  // the physics runs again at 1.9 s.
  void ResetearTodos();
  // Forgets every pooled object and both terrain counts; touches no object.
  void VaciarVariables();

  // ---- effect pools ----
  void PoolParticulas();
  void SpawnParticulas(Vec2 posicion, int tipoDeParticulas);
  // From pool 2, showing the burst sprite of character type tipoDeParticulas.
  void SpawnParticulasPersonajes(Vec2 posicion, int tipoDeParticulas);
  // From pool 1, showing `sprite`.
  void SpawnParticulasBloques(Vec2 posicion, SpriteRef sprite);
  // A scatter object from pool 4, put to sleep and pushed by (30, y).
  void SpawnHabilidad3(Vec3 posicion, float y);
  // Pool 6 at a hard impact at `punto`: dust thrown off along `normal` and
  // splinters showing `astilla`, more of both the harder the impact
  // (`fuerza` from 0, just hard enough, to 1).
  void SpawnPolvo(Vec2 punto, Vec2 normal, SpriteRef astilla, float fuerza);
  // Pool 7: a blast reaching `radio` world units from `centro`.
  void SpawnOnda(Vec2 centro, float radio);
  // Pool 8: an enemy's end in its colour; the last enemy's is larger, with
  // its rays.
  void SpawnDestello(Vec2 centro, ColorF color, bool ultimo);
  // Grows pool 1 to at least the current level's block count.
  void ActualizarParticulasBloques();
  // Deactivates the active scatter objects of pool 4, keeping its order.
  void DesactivarBananas();

  // ---- terrain ----
  // Grows the piece and collider pools to the current level's counts.
  void ComprobarListaSpriteShapes();
  // Finishes a terrain routine that was cut midway (FinishCutTerrain), then
  // starts CorutinaSpriteShape; its first step runs inside this call.
  void AnimacionesSpriteShapeArriba();
  void AsignarPointsSpriteShapes();
  void AsignarPointsEdgeColliders2D();
  // Does at once what a terrain routine cut by Routines::StopAll left
  // undone, for the level LevelManager::nivel names now: its splines,
  // colliders and slingshot position (step 2) if it had not got so far, and
  // its pieces shown in place (step 3, with the rise already over, as the
  // tween sweep leaves every tween). Nothing while the routine still runs
  // or when it ended. Call it after the tween sweep, which ends the pieces'
  // moves first.
  void FinishCutTerrain();

  // ---- the internal steps of the operations above ----
  TimedRoutine ActivarTodo();
  TimedRoutine CorutinaSpriteShape();
  // The terrain routine's three steps, in order.
  void SinkTerrain();
  void LayTerrain();
  void RaiseTerrain(bool animated);
  void PoolingBloques();
  void PoolingEnemigos();
  void PoolingTanques();
  void PoolingGlobos();
  void PoolingObjectosExtras();
  void PoolingGrassInteractive();
  void ForBloques();
  void ForEnemigos();
  void ForTanques();
  void ForGlobos();
  void ForObjectosExtras();
  void ForGrasInteractive();
  void DesactivarPoolingBloques();
  void DesactivarEnemigos();
  void DesactivarTanques();
  void DesactivarGlobos();
  void DesactivarObjectosExtras();
  void DesactivarGrassInteractive();
  void DesactivarTodo();
  void PoolingParticulasBloques();

  // The layout that LevelManager::nivel names now.
  const NivelesSo& CurrentLevel() const;
  // `step`, made to do nothing once the pools have been forgotten since.
  std::function<void()> WhileRemembered(std::function<void()> step);
};
