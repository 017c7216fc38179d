#include "data/skins.h"

#include <cmath>

#include "data/contenedor_datos.h"
#include "platform/settings.h"

namespace {

int Stored(const char* key, std::size_t count) {
  const float v = Settings::GetFloat(key);
  if (!(v >= 0) || v != std::floor(v) || v >= static_cast<float>(count)) return 0;
  return static_cast<int>(v);
}

}  // namespace

namespace SkinsElegidas {

int Personaje(const ContenedorDatos& datos) { return Stored(kClavePersonaje, datos.skinsPersonajesSprites.size()); }
int Honda(const ContenedorDatos& datos) { return Stored(kClaveHonda, datos.skinHondas.size()); }
void ElegirPersonaje(int indice) { Settings::SetFloat(kClavePersonaje, static_cast<float>(indice)); }
void ElegirHonda(int indice) { Settings::SetFloat(kClaveHonda, static_cast<float>(indice)); }

}  // namespace SkinsElegidas
