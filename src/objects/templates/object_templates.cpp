#include "objects/templates/object_templates.h"

#include "content/content_loader.h"

namespace ObjectTemplates {

std::string Register(Content& content, TemplateRegistry& registry) {
  if (!content.fondos.count(kFondosTanque))
    return std::string("fondos.json: missing the tank's frame animation \"") + kFondosTanque + "\"";
  if (!content.fondos.count(kFondosExplosionHabilidad2))
    return std::string("fondos.json: missing the split fragment's frame animation \"") + kFondosExplosionHabilidad2 +
           "\"";
  registry.Register(kBloque, Bloque(content));
  registry.Register(kEnemigo, Enemigo(content));
  registry.Register(kTanqueExplosivo, TanqueExplosivo(content));
  registry.Register(kGlobo, Globo(content));
  registry.Register(kObjectoExtra, ObjectoExtra(content));
  registry.Register(kGrassInteractive, GrassInteractive(content));
  registry.Register(kExplosionHabilidad2, ExplosionHabilidad2(content));
  registry.Register(kObjectos, Objectos(content));
  return "";
}

}  // namespace ObjectTemplates
