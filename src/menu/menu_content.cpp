#include "menu/menu_content.h"

#include "content/content_parts.h"
#include "content/content_ranges.h"
#include "data/content_reader.h"
#include "menu/configuracion_so.h"
#include "menu/level_manager_so.h"

namespace {

std::int32_t InRange(ContentRecord& r, const char* key, std::int32_t low, std::int32_t high) {
  ContentValue v = r.Field(key);
  const std::int32_t n = v.Int();
  if (n < low || n > high)
    v.Fail(std::to_string(n) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return n;
}

BotonesMenuNiveles ReadMapa(ContentRecord r) {
  BotonesMenuNiveles m;
  m.spriteUIEnemigo = r.Sprite("spriteUIEnemigo");
  m.spriteUIEnemigoOjos = r.Sprite("spriteUIEnemigoOjos");
  m.spriteUIEnemigosOjos2 = r.OptionalSprite("spriteUIEnemigosOjos2");
  m.posicionUIEnemigo = r.AsVec2("posicionUIEnemigo", ContentRanges::kCanvas);
  m.posicionUIEnemigoOjos = r.AsVec2("posicionUIEnemigoOjos", ContentRanges::kCanvas);
  m.colorMarco = r.AsColorF("colorMarco");
  m.requisitoStarts = InRange(r, "requisitoStarts", 0, 1 << 20);
  m.spriteFondo = r.OptionalSprite("spriteFondo");
  r.Done();
  return m;
}

void ReadLevelSelect(const std::string& dir, const AssetRegistry& assets, LevelManagerSO& so) {
  ContentFile file(dir + "/level_select.json", dir + "/level_select.json", assets);
  ContentRecord r(file, file.Root(), "");
  ContentValue sprites = r.Field("spritesBotones");
  const auto list = sprites.List(ContentRead::Sprite);
  // The length is checked before the copy: the target is a fixed array of 6, while the loop runs
  // over the list's own size.
  ContentParts::CheckLength(sprites, so.spritesBotones.size(), "sprites (open, no star, one, two, three, closed)");
  for (std::size_t i = 0; i < list.size(); ++i) so.spritesBotones[i] = list[i];

  // Read before the maps, whose minimum count depends on it. The upper limit matches the two map
  // buttons that IniciarStart makes.
  so.cantidadMapas = InRange(r, "cantidadMapas", 1, 2);
  ContentValue mapas = r.Field("botonesMenuNiveles");
  so.botonesMenuNiveles = mapas.List([](const ContentValue& v) { return ReadMapa(v.Record()); });
  ContentParts::CheckAtLeast(mapas, static_cast<std::size_t>(so.cantidadMapas), "maps (cantidadMapas)");

  ContentValue prefaps = r.Field("prefaps");
  const auto templates = prefaps.List(ContentRead::Template);
  ContentParts::CheckLength(prefaps, 2, "templates (map button, level button)");
  for (std::size_t i = 0; i < 2; ++i) {
    if (!templates[i].IsSet()) file.Fail("prefaps[" + std::to_string(i) + "]", "a template name is needed");
    so.prefaps[i] = templates[i];
  }

  // The numbers are parsed back into levels, so each must read as its own.
  ContentValue numeros = r.Field("numeros");
  so.numeros = numeros.List([](const ContentValue& v) { return v.String(); });
  ContentParts::CheckAtLeast(numeros, LevelManagerSO::kNivelesPorMapa, "numbers (one per level of a map)");
  // The comparison is on text, so "01" is refused for entry 0 even though it parses to 1. Entries
  // beyond the 42 needed are checked as well.
  for (std::size_t k = 0; k < so.numeros.size(); ++k)
    if (so.numeros[k] != std::to_string(k + 1))
      file.Fail("numeros[" + std::to_string(k) + "]", "\"" + so.numeros[k] + "\" must read " + std::to_string(k + 1));
  r.Done();
}

void ReadConfiguracion(const std::string& dir, const AssetRegistry& assets, ConfiguracionSo& c) {
  ContentFile file(dir + "/configuracion.json", dir + "/configuracion.json", assets);
  ContentRecord r(file, file.Root(), "");
  c.simulationMode2D = static_cast<SimulationMode>(InRange(r, "simulationMode2D", 0, 2));
  c.targetFrameRate = r.Int("targetFrameRate");
  // 0, -2 and 1001 are all refused; -1 is the one value accepted outside 1 to 1000.
  if (c.targetFrameRate != -1 && (c.targetFrameRate < 1 || c.targetFrameRate > 1000))
    r.Fail("targetFrameRate", std::to_string(c.targetFrameRate) + " must be -1 (the platform's choice) or 1 to 1000");
  c.SyncCount = static_cast<ConfiguracionSo::vSyncCount>(InRange(r, "SyncCount", 0, 2));
  // When the key is left out, the struct keeps the value it came in with. The same holds for the
  // sequences below.
  if (r.Has("cantidadAnimacionesInicial"))
    c.cantidadAnimacionesInicial = InRange(r, "cantidadAnimacionesInicial", 1, 1 << 20);
  if (r.Has("cantidadSecuenciasInicial"))
    c.cantidadSecuenciasInicial = InRange(r, "cantidadSecuenciasInicial", 1, 1 << 20);
  r.Done();
}

}  // namespace

std::string LoadMenuContent(const std::string& contentDir, const AssetRegistry& assets, LevelManagerSO& levelSelect,
                            ConfiguracionSo& configuracion) {
  // Only ContentError becomes a message; other exceptions pass on to the caller. A fault in the
  // level select hides one in the configuration until it is corrected.
  try {
    ReadLevelSelect(contentDir, assets, levelSelect);
    ReadConfiguracion(contentDir, assets, configuracion);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}
