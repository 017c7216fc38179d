#include "level/fondos_so.h"

#include "platform/routine.h"
#include "platform/sprite.h"

namespace {

// Frame i shows from i * velociadExplosion; the wait after the last frame
// ends the routine with that frame left on screen.
TimedRoutine PlayFrames(const FondosSo* animation, SpriteRenderer* renderer) {
  renderer->SetColor(animation->colorSprites);
  for (SpriteRef frame : animation->fondos) {
    renderer->SetSprite(frame);
    co_await Wait(animation->velociadExplosion);
  }
}

}  // namespace

// Owned by the renderer, so the routine is dropped if the renderer is freed;
// deactivation does not stop it.
void FondosSo::Explosiones(SpriteRenderer& renderer) const { Routines::Start(&renderer, PlayFrames(this, &renderer)); }
