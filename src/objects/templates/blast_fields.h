// The radial force fields of the blasts that the level objects make: how
// hard they push the bodies inside their growing trigger, and how the push
// falls off with the distance from the blast's centre.
//
// A field pushes every step while a body is inside it, so what a body
// takes away is about force x time in the blast / its mass. The values are
// chosen so that a block (mass 1.5) or an enemy (mass 1) beside a blast is
// thrown a few units clear and visibly tumbles, and one at the rim only
// rocks: a tank's blast (radius 2 at the tank's final scale of 1.2, so 2.4
// in the world, for 0.8 s) and a split fragment's (radius 1.5 at the type's
// explosion scale of 3 to 4.6, for 0.8 s).
#pragma once

#include "platform/force_field.h"

struct BlastField {
  float magnitude;
  ForceFalloff falloff;
};

inline constexpr BlastField kTankBlast{40, ForceFalloff::InverseLinear};
inline constexpr BlastField kFragmentBlast{40, ForceFalloff::InverseLinear};
