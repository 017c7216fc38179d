// The level builder's own templates: the bursts of four of the effect pools
// of ObjectPollingSO::objectPoolingParticulas and the terrain piece
// prefaps[6]. The objects of pools 3 and 4 (the split fragment and the
// scatter objects) are level objects, in objects/templates.
//
//   "ParticulasAgua"       tag 0, water splash (a burst of drops)
//   "ParticulasBloques"    tag 1, block debris (the sheet sprite is set per
//                          spawn to the block's debris sprite)
//   "ParticulasPersonaje"  tag 2, character burst (sheet sprite set per spawn)
//   "ParticulasPasto"      tag 5, grass burst (a burst of blades)
//   "TerrainShape"         a spline terrain renderer; its points and profile
//                          are laid by the level builder
// The bursts play when their object is activated and deactivate their own
// object once the last particle has died, so a pooled burst is ready for its
// next spawn.
//
// Call once at start-up, after the asset manifest is loaded (sprites are
// looked up by name when a template is instantiated) and before
// ResolveTemplates.
#pragma once

#include "platform/template_registry.h"

namespace level_templates {
inline constexpr const char* kParticulasAgua = "ParticulasAgua";
inline constexpr const char* kParticulasBloques = "ParticulasBloques";
inline constexpr const char* kParticulasPersonaje = "ParticulasPersonaje";
inline constexpr const char* kParticulasPasto = "ParticulasPasto";
inline constexpr const char* kTerrainShape = "TerrainShape";
}  // namespace level_templates

void RegisterLevelTemplates(TemplateRegistry& registry = TemplateRegistry::Get());
