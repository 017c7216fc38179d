#include "app/sound_log.h"

#include "engine/audio/audio_system.h"
#include "engine/sdl/audio_sdl_driver.h"

void SoundLog::Start(const engine::VoiceStart& voice) {
  if (player_) player_->Start(voice);
  recorder_.Start(voice);
}

void SoundLog::SetGain(engine::VoiceId id, float gain) {
  if (player_) player_->SetGain(id, gain);
  recorder_.SetGain(id, gain);
}

void SoundLog::Stop(engine::VoiceId id) {
  if (player_) player_->Stop(id);
  recorder_.Stop(id);
}

// The player's answer wins when there is one, as it follows real playback.
bool SoundLog::IsPlaying(engine::VoiceId id) const {
  return player_ ? player_->IsPlaying(id) : recorder_.IsPlaying(id);
}

SoundLog& InstallSoundLog(engine::Runtime& runtime, const std::string& contentDir) {
  engine::AudioSystem& audio = runtime.Get<engine::AudioSystem>();
  // Must be read before the driver is replaced below: afterwards Recorder() would find the
  // temporary recording driver.
  const bool device = audio.Recorder() == nullptr;
  // The device is one per process: the window's driver lets go of it first.
  audio.SetDriver(std::make_unique<engine::RecordingAudioDriver>());
  auto log = std::make_unique<SoundLog>(device ? engine::MakeSdlAudioDriver(contentDir) : nullptr);
  // Taken before the move, which hands over ownership but leaves the log at the same address.
  SoundLog& ref = *log;
  audio.SetDriver(std::move(log));
  return ref;
}
