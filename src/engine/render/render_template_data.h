// Template-data readers for the drawing components: SpriteRenderer,
// TrailRenderer, ParticleEmitter and Camera (their keys are listed in
// platform/template_data.h). Registering twice does nothing the second time,
// so a type the game registered again in between keeps the game's reader.
#pragma once

namespace engine {

void RegisterRenderComponentFactories();

}  // namespace engine
