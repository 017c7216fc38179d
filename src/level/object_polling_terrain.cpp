// The terrain pools and the terrain routine: pieces sink, the new splines,
// colliders and slingshot are laid at 0.5 s, the new pieces rise from 0.7 s
// and are in place at 1.2 s. A routine cut by Routines::StopAll is finished
// at once by the next reset or terrain routine (FinishCutTerrain).
#include <algorithm>

#include "data/contenedor_datos.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "level/object_polling_so.h"
#include "platform/collider.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/terrain.h"
#include "platform/tween.h"

namespace {

constexpr float kHiddenY = -25;

// The counts never reach past the pools: both pools are grown to a level's
// counts before the routine uses them, and this keeps a stale count from
// reading beyond them.
int InPool(int count, std::size_t poolSize) { return std::min(count, static_cast<int>(poolSize)); }

}  // namespace

void ObjectPollingSO::ComprobarListaSpriteShapes() {
  const NivelesSo& level = CurrentLevel();
  while (listaSpriteShape.size() < level.posicionesSpriteShapes.size()) {
    SceneObject& object = prefaps[6].Get().Instantiate();
    object.SetPosition({0, kHiddenY, 0});
    object.SetActive(false);
    listaSpriteShape.push_back(object.GetComponentInChildren<TerrainRenderer>(true));
  }
  // Collider objects stay active from their creation; step 2 of the routine
  // gives them their points.
  while (listaSpriteShapeEdgesColliders.size() < level.edgeCollider2DPoints.size()) {
    SceneObject& object = SceneManager::ActiveScene().CreateObject("EdgeCollider");
    listaSpriteShapeEdgesColliders.push_back(&object.AddComponent<EdgeCollider>());
  }
}

void ObjectPollingSO::AnimacionesSpriteShapeArriba() {
  // A routine cut midway by an earlier restart or next level is finished
  // first, so that this one starts from a whole level.
  FinishCutTerrain();
  terrainRoutine = Routines::Start(CorutinaSpriteShape());
}

void ObjectPollingSO::AsignarPointsSpriteShapes() {
  const auto& records = CurrentLevel().posicionesSpriteShapes;
  const int count = InPool(std::min(cantidadSpriteShapes, static_cast<int>(records.size())), listaSpriteShape.size());
  for (int i = 0; i < count; ++i) {
    const PosicionesSpriteShapes& r = records[static_cast<std::size_t>(i)];
    TerrainRenderer* piece = listaSpriteShape[static_cast<std::size_t>(i)];
    Spline& spline = piece->GetSpline();
    spline.Clear();
    piece->SetProfile(r.spriteShapeRender);
    for (std::size_t j = 0; j < r.posiciones.size(); ++j) {
      const int k = static_cast<int>(j);
      spline.InsertPointAt(k, r.posiciones[j]);
      spline.SetTangentMode(k, r.shapeTangentMode[j]);
      spline.SetLeftTangent(k, r.leftTangent[j]);
      spline.SetRightTangent(k, r.rightTangent[j]);
      spline.SetSpriteIndex(k, r.indexSprite[j]);
    }
    // One geometry rebuild per piece, once all of its points are set.
    piece->RebuildGeometry();
  }
}

void ObjectPollingSO::AsignarPointsEdgeColliders2D() {
  const auto& records = CurrentLevel().edgeCollider2DPoints;
  const int count = InPool(std::min(cantidadEdgeCollider, static_cast<int>(records.size())),
                           listaSpriteShapeEdgesColliders.size());
  for (int i = 0; i < count; ++i) {
    EdgeCollider* edge = listaSpriteShapeEdgesColliders[static_cast<std::size_t>(i)];
    edge->Object().SetActive(true);
    edge->SetPoints(records[static_cast<std::size_t>(i)].colliderEdges);
  }
}

// Step 1 reads the level LevelManager::nivel names when the routine starts
// (the level being left, on the next-level path); steps 2 and 3 read the one
// it names 0.5 s later.
TimedRoutine ObjectPollingSO::CorutinaSpriteShape() {
  SinkTerrain();
  co_await Wait(0.5f);
  LayTerrain();
  co_await Wait(0.2f);
  RaiseTerrain(true);
}

void ObjectPollingSO::SinkTerrain() {
  cantidadSpriteShapes = static_cast<int>(CurrentLevel().posicionesSpriteShapes.size());
  cantidadEdgeCollider = static_cast<int>(CurrentLevel().edgeCollider2DPoints.size());
  const int pieces = InPool(cantidadSpriteShapes, listaSpriteShape.size());
  // A piece still below 0 (it had not finished rising) is not lowered; the
  // next step hides it where it is.
  for (int i = 0; i < pieces; ++i) {
    SceneObject& object = listaSpriteShape[static_cast<std::size_t>(i)]->Object();
    if (object.Position().y >= 0) Tween::MoveY(object, kHiddenY, 0.5f);
  }
  terrainNextStep = 2;
}

void ObjectPollingSO::LayTerrain() {
  if (GameManager::gameManager) GameManager::gameManager->Tutoriales();
  // The counters still hold what step 1 counted: only the steps of this one
  // routine set them.
  const int pieces = InPool(cantidadSpriteShapes, listaSpriteShape.size());
  const int edges = InPool(cantidadEdgeCollider, listaSpriteShapeEdgesColliders.size());
  for (int i = 0; i < pieces; ++i) listaSpriteShape[static_cast<std::size_t>(i)]->Object().SetActive(false);
  for (int i = 0; i < edges; ++i)
    listaSpriteShapeEdgesColliders[static_cast<std::size_t>(i)]->Object().SetActive(false);

  const NivelesSo& level = CurrentLevel();
  cantidadSpriteShapes = static_cast<int>(level.posicionesSpriteShapes.size());
  cantidadEdgeCollider = static_cast<int>(level.edgeCollider2DPoints.size());
  ComprobarListaSpriteShapes();
  AsignarPointsSpriteShapes();
  AsignarPointsEdgeColliders2D();
  if (GameManager::gameManager && GameManager::gameManager->honda)
    GameManager::gameManager->honda->SetPosition(level.posicionHonda);
  terrainNextStep = 3;
}

void ObjectPollingSO::RaiseTerrain(bool animated) {
  const auto& records = CurrentLevel().posicionesSpriteShapes;
  const int pieces = InPool(std::min(cantidadSpriteShapes, static_cast<int>(records.size())), listaSpriteShape.size());
  for (int i = 0; i < pieces; ++i) {
    TerrainRenderer* piece = listaSpriteShape[static_cast<std::size_t>(i)];
    SceneObject& object = piece->Object();
    piece->SetSortingOrder(records[static_cast<std::size_t>(i)].sortingOrder);
    object.SetActive(true);
    if (animated) {
      Tween::MoveY(object, 0, 0.5f);
    } else {
      const Vec3 p = object.Position();
      object.SetPosition({p.x, 0, p.z});
    }
  }
  if (Honda::honda) Honda::honda->ActualizarPosicionAnchor();
  terrainNextStep = 0;
}

void ObjectPollingSO::FinishCutTerrain() {
  if (terrainNextStep == 0 || terrainRoutine.IsRunning()) return;
  if (terrainNextStep == 2) LayTerrain();
  RaiseTerrain(false);
}
