// Registers the templates of the content catalogue's slots 0, 1, 2, 6 and 7
// under the names content/contenedor_datos.json gives them: "Personaje" (a
// roster character), "BotonPersonaje" (a match card), "Honda" (the
// slingshot), "BotonSkinPersonaje" and "BotonSkinHonda" (the skins screen's
// buttons).
// Call it before the content's template references are resolved; registering
// again replaces the templates in place.
#pragma once

#include "platform/template_registry.h"

void RegisterCatalogueTemplates(TemplateRegistry& registry = TemplateRegistry::Get());
