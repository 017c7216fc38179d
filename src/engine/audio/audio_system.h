// The audio facility: the sounds that play, the mixer's parameters and the
// driver that makes them heard.
//
// Components reach it through platform/audio.h. Each frame, in the drawing
// phase (after the tweens, so a fade is heard the frame it is computed),
// the level of every playing sound is worked out again from its source's
// volume and its mixer group, changed levels go to the driver, and sounds
// that ended are dropped.
//
// Ownership: the runtime owns the module, the module owns its driver. A
// source that is deactivated or freed stops its sounds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_driver.h"
#include "engine/scene/runtime.h"

namespace engine {

class AudioSystem : public FrameModule {
 public:
  struct Voice {
    VoiceId id = 0;
    AudioSource* source = nullptr;
    ClipRef clip;
    float scale = 1;
    float gain = 1;  // last level sent to the driver
    bool loop = false;
    bool oneShot = true;
  };

  AudioSystem();  // starts with a RecordingAudioDriver
  ~AudioSystem() override;

  void SetDriver(std::unique_ptr<AudioDriver> driver);
  AudioDriver& Driver() { return *driver_; }
  // The driver, when it is the recording one.
  RecordingAudioDriver* Recorder() const;

  bool SetParameter(std::string_view name, float decibels);
  bool GetParameter(std::string_view name, float& decibels) const;

  VoiceId Start(AudioSource& source, ClipRef clip, float scale, bool loop, bool oneShot);
  // Stops the source's sounds (only the one from Play when ownOnly).
  void StopSource(const AudioSource& source, bool ownOnly);
  bool IsPlayingOwn(const AudioSource& source) const;
  // The level of a sound of this source at this scale, as it would be now.
  float LevelOf(const AudioSource& source, float scale) const;
  const std::vector<Voice>& Voices() const { return voices_; }

  void DrawPhase() override;
  void BeforeFreeComponent(Component& component) override;

 private:
  std::unique_ptr<AudioDriver> driver_;
  std::map<std::string, float, std::less<>> parameters_;
  std::vector<Voice> voices_;
  VoiceId nextVoice_ = 1;
};

// The module of the current runtime, or nullptr.
AudioSystem* CurrentAudioSystem();

}  // namespace engine
