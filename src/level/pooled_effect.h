// A pooled effect of several parts played together: flashes (a sprite on a
// child object that grows and fades once, turning as it goes) and particle
// bursts on child objects. The effect pools of tags 6 to 8 hold them
// (level/templates/level_templates.h says which part is which); their
// spawn operations set the parts up and call Play.
//
// Play(at) moves the effect to `at`, activates it and starts every flash
// whose `seconds` is above 0 and every burst. A spawn that takes an effect
// still playing starts it again at the new place: the particles it threw
// before go on where they were. In its per-frame step the effect ages its
// flashes on scaled game time (a pause holds them) and, once no flash plays
// and no burst has a particle left, deactivates its own object.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class ParticleEmitter;
class SpriteRenderer;

class PooledEffect : public Component {
 public:
  struct Flash {
    SpriteRenderer* sprite = nullptr;
    // Scale of the sprite's object at the start and at the end, eased out.
    float from = 0, to = 1;
    float seconds = 0;  // 0: this flash is not played
    float spin = 0;     // degrees a second
    ColorF color{1, 1, 1, 1};
    float age = -1;  // below 0 while it does not play
  };
  std::vector<Flash> flashes;
  std::vector<ParticleEmitter*> bursts;

  void Play(Vec2 at);
  bool Playing() const;

 protected:
  void OnFrame() override;

 private:
  static void Show(Flash& flash);
};
