// The roster character (catalogue slot 0). Its tree:
//   "Personaje" (tag "Personaje")  Rigidbody (kinematic, gravity 1), Ball,
//                                  SpriteRenderer (body), TrailRenderer,
//                                  CircleCollider col (0.51), CircleCollider
//                                  colHabilidad (a trigger, 1.2, off, on
//                                  kTapTargetLayer), ForceField (off)
//     "Efecto" (tag "Explosiones")  CircleCollider col2 (a trigger, 0.51)
//     "Rastreo"                     ParticleEmitter (flight particles)
//     "OjosExplosion"               SpriteRenderer (overlay, hidden)
// The root template is built active; the match controller deactivates each
// instance at once.
#pragma once

#include "platform/scene.h"

inline constexpr const char* kPersonajeTemplateName = "Personaje";
// The tap target's collision layer: it meets no other layer (the template
// sets the table when it builds a character), so it takes part only in the
// pointer's pick.
inline constexpr int kTapTargetLayer = 31;

ObjectTemplate PersonajeTemplate();
