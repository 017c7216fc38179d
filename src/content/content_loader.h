// Loads the authored content under a content folder and checks it.
//
// Files, all JSON whose keys are the records' field names:
//   assets.json            the asset manifest: sprites, clips, materials and
//                          terrain profiles by name (AssetManifest)
//   contenedor_datos.json  the content catalogue, all but its levels
//   levels/level_001.json  one level layout per file, numbered from 1 with
//   levels/level_002.json  no gaps; they fill ContenedorDatos::niveles
//   balance.json           the balance tables that DatosSO holds
//   fondos.json            the named frame animations (FondosSo)
//   object_polling.json    the level builder's authored fields
//   backdrops.json         the scenery layers behind each map (optional)
// Assets are named in these files and resolved to handles at load through
// the asset registry; object templates are recorded by name and resolved by
// ResolveTemplates once the template registry is filled.
//
// Every authoring error is refused with one message naming the file, the
// record and the field, e.g.
//   content/levels/level_002.json: posicionesBloques[3].tipoDeBloque: 7 is
//   outside contenedorTipoBloques (4 entries)
// Nothing is printed here; the caller shows the message. A refused load
// leaves the asset registry holding whatever the manifest added.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/contenedor_datos.h"
#include "data/habilidades.h"
#include "data/potencia_honda.h"
#include "data/precios_mejoras_honda.h"
#include "data/precios_personajes.h"
#include "level/backdrop_layers.h"
#include "level/fondos_so.h"
#include "level/object_polling_so.h"
#include "platform/assets.h"
#include "platform/template_registry.h"

// The four balance tables, in DatosSO's order (potenciaHonda is DatosSO's
// field PotenciaHonda).
struct BalanceTables {
  std::vector<PreciosPersonajes> preciosPersonajes;
  PreciosMejorasHonda preciosMejorasHonda;
  Habilidades habilidades;
  PotenciaHonda potenciaHonda;
};

// Everything loaded. It does not move once made, so the pointers between its
// parts (objectPollingSO.contenedorDatos) and from the game into it stay
// valid for as long as it is kept.
struct Content {
  ContenedorDatos contenedorDatos;
  BalanceTables balance;
  ObjectPollingSO objectPollingSO;
  // Frame animations by name, for the holders that the templates wire up
  // ("explosiones", "explosioneshabilidad", "spritesDeParticulas", ...).
  std::map<std::string, FondosSo, std::less<>> fondos;
  // The backdrop of each map, map 1 first (empty: none).
  std::vector<BackdropMap> backdrops;

  Content() = default;
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  // The named animation (asserts that it exists).
  const FondosSo& Fondos(std::string_view name) const;
};

// The frame animation whose fondos is the blocks' debris sprite list
// (Bloques::spritesDeParticulas); BloquesSo::spriteParticula indexes it.
inline constexpr const char* kFondosParticulasBloques = "spritesDeParticulas";

struct ContentResult {
  std::unique_ptr<Content> content;  // null when refused
  std::string error;                 // empty on success
  bool ok() const { return error.empty(); }
};

// Loads and checks the whole folder. `contentDir` is used as written in the
// messages ("content" gives "content/levels/level_002.json: ...").
ContentResult LoadContent(const std::string& contentDir, AssetRegistry& assets = AssetRegistry::Get());

// Loads only the manifest into `assets`; returns an error message or "".
std::string LoadAssetManifest(const std::string& contentDir, AssetRegistry& assets);

// Every template reference in the content, in file order.
std::vector<TemplateRef*> TemplateReferences(Content& content);

// Resolves every template reference; returns the first failure's message
// (naming file, record and field) or "".
std::string ResolveTemplates(Content& content, const TemplateRegistry& templates = TemplateRegistry::Get());
