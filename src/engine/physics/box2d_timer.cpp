// Box2D times every step and every island for its profile (b2World::
// GetProfile), reading the clock a dozen times a step and more with many
// islands: some 7% of a busy step. Nothing here reads that profile, and the
// installed library has no switch to leave it out, so its timer is defined
// here instead: the library calls it through the dynamic linker, and the
// program's own definition comes first. Its times then read 0.
//
// PhysicsSystem's constructor calls StillBox2dTimer, so that this file is
// linked into every program that steps a world.
#include <box2d/b2_timer.h>

#include "engine/physics/physics_system.h"

namespace engine {
void StillBox2dTimer() {}
}  // namespace engine

b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
