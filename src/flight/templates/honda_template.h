// The slingshot (catalogue slot 2). Its tree, with the slingshot's root at
// the level's slingshot position (the terrain routine moves it there):
//   "Honda"
//     "Marco"                 the frame (Honda::rotacionHonda): SpriteRenderer
//       "Anchor"              Honda::posicionAnchor, between the prongs
//       "BandaIzquierda"      Honda::rotacionIzquierda, SpriteRenderer
//       "BandaDerecha"        Honda::rotacionDerecha, SpriteRenderer
//     "Cuero"                 the pouch: Honda, SpriteRenderer, CircleCollider
//                             (a trigger that receives the drag)
//       "Respawn"             Honda::posicionRespawn, seat of a loaded character
// Honda::prefapDots is a template of one trajectory dot (a small sprite).
#pragma once

#include "platform/scene.h"

inline constexpr const char* kHondaTemplateName = "Honda";

ObjectTemplate HondaTemplate();
// One trajectory dot.
ObjectTemplate TrajectoryDotTemplate();
