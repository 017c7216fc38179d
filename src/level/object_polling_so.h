// The level builder's data asset: the object templates by kind, the type
// catalogues that placement records index, the effect pool definitions, the
// content catalogue and the material asset.
//
// prefaps by index: 0 block, 1 enemy, 2 explosive tank, 3 balloon, 4 extra
// object, 5 grass tuft, 6 terrain shape.
//
// Only the authored fields are here; the run-time pools, counters and the
// build operations come with the level builder. The asset lives as long as
// the application (it is owned by the loaded content), and contenedorDatos
// points at the catalogue loaded with it.
#pragma once

#include <vector>

#include "level/bloques_so.h"
#include "level/fondos_so.h"
#include "level/object_pooling_particulas.h"
#include "level/objectos_extras_so.h"
#include "level/shaders_so.h"
#include "level/tipos_de_enemigos.h"
#include "level/tipos_grass_interactive.h"
#include "platform/template_registry.h"

struct ContenedorDatos;

struct ObjectPollingSO {
  std::vector<TemplateRef> prefaps;
  std::vector<BloquesSo> contenedorTipoBloques;
  std::vector<TiposDeEnemigos> contenedorTipoEnemigos;
  std::vector<FondosSo> contenedorTiposGlobos;
  std::vector<ObjectosExtrasSo> contenedorObjectosExtras;
  std::vector<TiposGrassInteractive> tiposGrassInteractive;
  std::vector<ObjectPoolingParticulas> objectPoolingParticulas;
  ContenedorDatos* contenedorDatos = nullptr;
  ShadersSo shadersSo;
};
