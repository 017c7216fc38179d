#include "flight/slingshot_look.h"

#include <cmath>

namespace {

void Stretch(const SlingshotLook::Band& band, Vec2 to) {
  SceneObject& sprite = *band.sprite;
  const Vec2 along = to - sprite.Position().xy();
  // The sprite reaches out along its -x: turned half a circle past the
  // direction to the pouch.
  sprite.SetRotation(std::atan2(along.y, along.x) * kRadToDeg + 180);
  sprite.SetLocalScale({along.Length() / band.length, 1, 1});
}

}  // namespace

void SlingshotLook::OnFrame() {
  const Vec2 pouch = cuero->Position().xy();
  Stretch(izquierda, pouch);
  Stretch(derecha, pouch);
  asiento->SetRotation(0);
}
