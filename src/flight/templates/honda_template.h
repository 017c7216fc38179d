// The slingshot (catalogue slot 2). Its tree, with the slingshot's root at
// the level's slingshot position (the terrain routine moves it there):
//   "Honda"                   PreviousPath (the last throw's path), then
//                             SlingshotLook (bands to the pouch, seat upright)
//     "Marco"                 the frame (Honda::rotacionHonda): SpriteRenderer
//       "Anchor"              Honda::posicionAnchor, between the prongs
//       "BandaIzquierda"      Honda::rotacionIzquierda, at the left prong
//         "BandaIzquierdaSprite"  the band's SpriteRenderer, stretched to the pouch
//       "BandaDerecha"        Honda::rotacionDerecha, at the right prong
//         "BandaDerechaSprite"
//     "SonidoElastic"         tag "SonidoElastic": a kinematic trigger box
//                             behind the anchor that the pouch enters when it
//                             is drawn back about 1.4 units
//     "SoporteCuero"          the pouch's parent, placed so that the pouch's
//                             rest point (1.4, 0.3) is the anchor
//       "Cuero"               the pouch: Honda, CircleCollider (a trigger of
//                             radius 0.6, finger-sized, that receives the drag)
//         "CueroSprite"       SpriteRenderer
//         "Respawn"           Honda::posicionRespawn, seat of a loaded character
//     "Cancelar"              Honda::marcaCancelar, at the anchor, inactive:
//                             the ring of the zone where a release cancels
// Honda::prefapDots is a template of one trajectory dot (a small sprite),
// PreviousPath::prefapPunto of one faint dot of the last throw's path.
#pragma once

#include "platform/scene.h"

inline constexpr const char* kHondaTemplateName = "Honda";

ObjectTemplate HondaTemplate();
// One trajectory dot.
ObjectTemplate TrajectoryDotTemplate();
