// The content loader's steps, one per file kind, run by LoadContent in this
// order: fondos, object_polling (needs the fondos), balance, contenedor_datos,
// levels (need the catalogues of object_polling), backdrops, then the checks
// that span files. Each throws ContentError with the message to return.
#pragma once

#include <cstddef>
#include <string>

#include "content/content_loader.h"
#include "data/content_reader.h"

namespace ContentParts {

void ReadFondos(const std::string& dir, const AssetRegistry& assets, Content& out);
void ReadObjectPolling(const std::string& dir, const AssetRegistry& assets, Content& out);
void ReadBalance(const std::string& dir, const AssetRegistry& assets, Content& out);
void ReadContenedorDatos(const std::string& dir, const AssetRegistry& assets, Content& out);
void ReadLevels(const std::string& dir, const AssetRegistry& assets, Content& out);
// One level file against the catalogues already in `content` (its block,
// enemy, balloon, candy and grass types, its tank animation): the record,
// then the placement rule (level/level_solids.h); `last` says whether it is
// the content's last level, the only one that may be marked ultimoNivel.
NivelesSo ReadLevelFile(const ContentFile& file, const Content& content, const AssetRegistry& assets, bool last);
void ReadBackdrops(const std::string& dir, const AssetRegistry& assets, Content& out);
void CheckAcrossFiles(const std::string& dir, const Content& content);

// Refuses an index outside a catalogue of `count` entries:
//   "7 is outside contenedorTipoBloques (4 entries)".
void CheckIndex(const ContentValue& v, std::size_t count, const std::string& catalogue);
// Refuses an array whose length is not `count` ("needs 4 rows, found 3").
void CheckLength(const ContentValue& v, std::size_t count, const char* what);
void CheckAtLeast(const ContentValue& v, std::size_t count, const char* what);
// Refuses an array of more than `limit` entries ("1000 blocks, more than the
// 200 allowed"); anything else is left to the reading.
void CheckAtMost(const ContentValue& v, std::size_t limit, const char* what);
// A collider size must be positive in both directions when it is enabled.
void CheckPositive(const ContentValue& v, Vec2 size);
void CheckPositive(const ContentValue& v, float size);

}  // namespace ContentParts
