// Placement records of a level layout (NivelesSo): one record per object
// instance, plus the terrain splines and their edge colliders. Records are
// plain authored values, read-only at run time. Entry i of a placement list
// is shown by entry i of the matching object pool, so list order matters.
// Type indices point into the catalogues of ObjectPollingSO.
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/terrain.h"

struct PosicionesBloques {
  Vec3 posicionesBloques;
  float rotacionesObjectosZ = 0;
  bool isKinematic = false;  // locked in place until first released
  int tipoDeBloque = 0;      // index into contenedorTipoBloques
  bool congelarRotacionZ = false;
  // A locked block with nothing under it: it shows the chains it hangs by
  // until it is released. Optional in a level file (false).
  bool colgado = false;
};

struct PosicionesEnemigos {
  Vec3 posicionesEnemigos;
  int tipoDeEnemigo = 0;     // index into contenedorTipoEnemigos
  bool isKinematic = false;  // not read: an enemy keeps its template's body
};

struct PosicionesTanques {
  Vec3 posicionesTanques;
  float rotacionTanques = 0;
  bool isKinematic = false;  // no effect: every tank enters as a free body
};

struct PosicionesGlobos {
  Vec3 posicionesGlobos;
  int tipoDeGlobo = 0;  // index into contenedorTiposGlobos
};

// The position in its list is also the index of the level's candy flag.
struct PosicionesObjectosExtras {
  Vec3 posicionesObjectosExtras;
  int tipoDeObjectosExtras = 0;  // index into contenedorObjectosExtras
};

struct PosicionesGrassInteractive {
  Vec3 posicionesGrassInteractive;  // world position (grass has no parent)
  float rotacionZ = 0;
  int tipoGrassInteractive = 0;  // index into tiposGrassInteractive
};

// One terrain spline. The point count is posiciones.size(); the other four
// arrays hold at least that many entries.
struct PosicionesSpriteShapes {
  ShapeProfileRef spriteShapeRender;
  int sortingOrder = 0;
  std::vector<TangentMode> shapeTangentMode;
  std::vector<Vec3> posiciones;    // local to the terrain object, at the origin
  std::vector<Vec3> leftTangent;   // relative to the point
  std::vector<Vec3> rightTangent;  // relative to the point
  std::vector<int> indexSprite;    // the profile's edge image from this point on
};

// One open polyline collider of the terrain, in world units.
struct EdgeCollider2DPoints {
  std::vector<Vec2> colliderEdges;
};
