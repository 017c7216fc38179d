// A sound driver that keeps a record of every sound asked for, as the
// headless runtime's recording driver does, while another driver (the
// window's SDL2_mixer one) plays them. The game's --dump lists the sounds
// from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_driver.h"

namespace engine {
class Runtime;
}

class SoundLog : public engine::AudioDriver {
 public:
  // `player` may be null: then nothing is heard, only recorded.
  explicit SoundLog(std::unique_ptr<engine::AudioDriver> player) : player_(std::move(player)) {}

  void Start(const engine::VoiceStart& voice) override;
  void SetGain(engine::VoiceId id, float gain) override;
  void Stop(engine::VoiceId id) override;
  bool IsPlaying(engine::VoiceId id) const override;

  const std::vector<engine::SoundRecord>& Records() const { return recorder_.Records(); }

 private:
  std::unique_ptr<engine::AudioDriver> player_;
  engine::RecordingAudioDriver recorder_;
};

// Puts a SoundLog in place of the runtime's sound driver, before any sound
// plays: the window's sound device is closed and opened again behind the
// log (a runtime with no device keeps none). Returns the log, which the
// audio facility owns.
SoundLog& InstallSoundLog(engine::Runtime& runtime, const std::string& contentDir);
