#include "scenes/catalogue_templates.h"

#include "flight/templates/honda_template.h"
#include "flight/templates/personaje_template.h"
#include "hud/templates/boton_personaje_template.h"
#include "menu/templates/boton_skin_template.h"

void RegisterCatalogueTemplates(TemplateRegistry& registry) {
  registry.Register(kPersonajeTemplateName, PersonajeTemplate());
  registry.Register(kBotonPersonajeTemplateName, BotonPersonajeTemplate());
  registry.Register(kHondaTemplateName, HondaTemplate());
  RegisterBotonSkinTemplates(registry);
}
