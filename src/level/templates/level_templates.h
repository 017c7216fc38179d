// The level builder's own templates: the effects of seven of the effect pools
// of ObjectPollingSO::objectPoolingParticulas and the terrain piece
// prefaps[6]. The objects of pools 3 and 4 (the split fragment and the
// scatter objects) are level objects, in objects/templates.
//
//   "ParticulasAgua"       tag 0, water splash (a burst of drops)
//   "ParticulasBloques"    tag 1, block debris (the sheet sprite is set per
//                          spawn to the block's debris sprite)
//   "ParticulasPersonaje"  tag 2, character burst (sheet sprite set per spawn)
//   "ParticulasPasto"      tag 5, grass burst (a burst of blades)
//   "PolvoImpacto"         tag 6, a hard impact: bursts 0 dust, 1 splinters
//                          (sheet sprite set per spawn)
//   "OndaExplosion"        tag 7, a blast: flash 0 the shock ring; bursts 0
//                          embers, 1 smoke
//   "DestelloEnemigo"      tag 8, an enemy's end: flashes 0 the rays (the
//                          last enemy only), 1 a ring; burst 0 sparkles
//   "TerrainShape"         a spline terrain renderer; its points and profile
//                          are laid by the level builder
// The bursts of tags 0 to 5 play when their object is activated and
// deactivate their own object once the last particle has died, so a pooled
// burst is ready for its next spawn; the effects of tags 6 to 8 are
// PooledEffects (level/pooled_effect.h), played by their spawn operations.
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
inline constexpr const char* kPolvoImpacto = "PolvoImpacto";
inline constexpr const char* kOndaExplosion = "OndaExplosion";
inline constexpr const char* kDestelloEnemigo = "DestelloEnemigo";
inline constexpr const char* kTerrainShape = "TerrainShape";
}  // namespace level_templates

void RegisterLevelTemplates(TemplateRegistry& registry = TemplateRegistry::Get());
