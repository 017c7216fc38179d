// The layout of one level (ContenedorDatos::niveles, index = level number - 1):
// its placements, terrain, slingshot position, camera bounds and label.
// Read-only at run time; readers look the entry up anew at each use.
#pragma once

#include <string>
#include <vector>

#include "data/posiciones.h"
#include "platform/assets.h"
#include "platform/math.h"

struct NivelesSo {
  std::vector<PosicionesBloques> posicionesBloques;
  std::vector<PosicionesEnemigos> posicionesEnemigos;  // never empty
  std::vector<PosicionesTanques> posicionesTanques;
  std::vector<PosicionesGlobos> posicionesGlobos;
  std::vector<PosicionesObjectosExtras> posicionesObjectosExtras;
  std::vector<PosicionesGrassInteractive> posicionesGrassInteractives;
  float sizeCamera = 0;  // field of view, degrees
  float minX = 0;        // the camera pans from minX + 1 ...
  float maxX = 0;        // ... to maxX
  Vec3 posicionHonda;
  std::vector<EdgeCollider2DPoints> edgeCollider2DPoints;
  std::vector<PosicionesSpriteShapes> posicionesSpriteShapes;
  std::string nivelMapa;     // label shown in the match HUD
  SpriteRef spriteTutorial;  // the first-time player's hand, or none (hud/tutorial.h)
  Vec2 posicionTutorial;     // where the hand's pull ends, from the slingshot's anchor
  bool ultimoNivel = false;  // the win screen of this level offers no next level
};
