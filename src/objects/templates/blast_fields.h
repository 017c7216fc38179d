// The radial force fields of the blasts that the level objects make: how
// hard they push the bodies inside their growing trigger, and how the push
// falls off with the distance from the blast's centre.
//
// A field pushes every step while a body is inside it, so what a body
// takes away is about force x time in the blast / its mass, and an inverse
// falloff (magnitude / distance) throws the nearest hardest. Chosen by
// watching blasts on the levels: a block (mass 1.5) or an enemy (mass 1)
// beside a tank flies up and over a few units and usually breaks or dies
// where it lands, one at the rim of the reach only tips; a split fragment,
// whose blast is bigger (radius 1.5 at its explosion scale of 3 to 4.6, for
// 0.8 s) and lands on top of a structure, blows a wall of cubes apart. A
// tank's blast reaches radius 2 at the tank's final scale of 1.2, so 2.4.
#pragma once

#include "platform/force_field.h"

struct BlastField {
  float magnitude;
  ForceFalloff falloff;
};

inline constexpr BlastField kTankBlast{60, ForceFalloff::InverseLinear};
inline constexpr BlastField kFragmentBlast{80, ForceFalloff::InverseLinear};
