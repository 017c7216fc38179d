// An interactive grass tuft (the grass template, level builder slot 5): a
// sprite and a trigger box collider on an object tagged "GrassInteractive".
// It has no behaviour of its own: the level builder sets its position,
// rotation, sprite and collider size from the record's type and activates
// it, and the characters and split fragments that pass through it cut it
// (deactivate it).
//
// The sprite's pivot is at the tuft's foot, so the box stands on it: each
// activation raises the box by half of the height the placement gave it
// (a tall tuft's box reaches its top, a short one's stays low).
#pragma once

#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite.h"

class GrassInteractive : public Component {
 public:
  SpriteRenderer* spriteRenderer = nullptr;  // sprite set by placement
  BoxCollider* boxCollider2D = nullptr;      // size set by placement
  int tipo = 0;                              // authored; placement takes the type from the record

 protected:
  void OnActivate() override;
};
