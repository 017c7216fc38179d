/*
 * Hands registration to the physics, drawing and sound parts in turn, with no guard here, so
 * repeat calls rely on theirs.
 */
#include "engine/headless/engine_template_data.h"

#include "engine/audio/audio_template_data.h"
#include "engine/physics/physics_template_data.h"
#include "engine/render/render_template_data.h"

namespace engine {

void RegisterEngineComponentFactories() {
  RegisterPhysicsComponentFactories();
  RegisterRenderComponentFactories();
  RegisterAudioComponentFactories();
}

}  // namespace engine
