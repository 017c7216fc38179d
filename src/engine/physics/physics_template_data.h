// Template-data readers for the physics components: Rigidbody, the five
// colliders and ForceField (their keys are listed in platform/
// template_data.h). Registering twice does nothing the second time, so a
// type the game registered again in between keeps the game's reader.
#pragma once

namespace engine {

void RegisterPhysicsComponentFactories();

}  // namespace engine
