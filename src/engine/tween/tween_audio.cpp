// Tweens of sound: a source's volume (a music fade).
#include "engine/tween/tween_access.h"
#include "platform/audio.h"
#include "platform/tween.h"

namespace Tween {

TweenHandle Volume(AudioSource& source, float to, float seconds) {
  AudioSource* s = &source;
  return engine::TargetFloat(
      s, &s->Object(), [s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, to, seconds);
}

}  // namespace Tween
