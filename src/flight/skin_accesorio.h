// What a character wears in the match: the chosen character skin's
// accessory (data/skins.h), on a child object of the character, drawn over
// its body. Each frame, in the per-frame step, it is put where the body's
// current sprite says: the sprite's manifest entry gives the top of the
// head and the place between the eyes with the width a hat or a pair of
// glasses takes there (cabezaX, cabezaY, cabezaAncho, ojosX, ojosY,
// ojosAncho, world units from the sprite's centre), and the accessory's own
// entry which of the two it sits on (ancla: 0 the head, 1 the eyes) and how
// wide its fitting part is at scale 1 (anchoBase). It follows the body's
// visibility and alpha, and its turns, squash and growth as a child does. A
// body sprite without those parameters (an explosion's frames) shows
// nothing on it; nor does the classic look, which wears nothing.
//
// Presentation only: no collider, no body. The body's sprite can change
// after this step (a tween's callback, a routine): the accessory then
// follows on the next frame.
#pragma once

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/scene.h"

class SpriteRenderer;

class SkinAccesorio : public Component {
 public:
  SpriteRenderer* cuerpo = nullptr;     // the character's body, on the parent
  SpriteRenderer* accesorio = nullptr;  // on this object

  // Wears `skin` from now on (an invalid handle: nothing).
  void Vestir(SpriteRef skin);
  SpriteRef Skin() const { return skin_; }
  // Whether the accessory is shown this frame.
  bool Shown() const;

 protected:
  void OnFrame() override;

 private:
  struct Anchor {
    bool valid = false;
    Vec2 at;
    float width = 0;
  };
  Anchor AnchorOn(SpriteRef body) const;

  SpriteRef skin_;
  int ancla_ = 0;
  float anchoBase_ = 1;
  SpriteRef anchoredTo_;
  Anchor anchor_;
};
