// The music loop of a scene: when the scene is created, the audio player is
// asked to play it (AudioManager::PlayMusic), which leaves a loop that
// already plays alone. An invalid clip stops nothing and plays nothing.
#pragma once

#include "platform/assets.h"
#include "platform/scene.h"

class SceneMusic : public Component {
 public:
  explicit SceneMusic(ClipRef loop = {}) : clip(loop) {}
  ClipRef clip;

 protected:
  void OnCreate() override;
};
