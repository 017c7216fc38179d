/*
 * Passes the requests of sources and of the mixer to the current runtime's AudioSystem; without
 * one they do nothing or answer false. The system finds a source's sounds by the source's address,
 * so no voice identifier is kept here.
 */
#include <cmath>

#include "engine/audio/audio_system.h"
#include "platform/audio.h"

void AudioSource::Play() {
  engine::AudioSystem* audio = engine::CurrentAudioSystem();
  if (!audio || !clip_.IsValid() || !IsActive()) return;
  // Cuts only the source's previous own sound, so Play restarts it while its one-shots ring on.
  audio->StopSource(*this, true);
  audio->Start(*this, clip_, 1, loop_, false);
}

void AudioSource::Stop() {
  if (engine::AudioSystem* audio = engine::CurrentAudioSystem()) audio->StopSource(*this, false);
}

bool AudioSource::IsPlaying() const {
  engine::AudioSystem* audio = engine::CurrentAudioSystem();
  return audio && audio->IsPlayingOwn(*this);
}

void AudioSource::PlayOneShot(ClipRef clip, float volumeScale) {
  engine::AudioSystem* audio = engine::CurrentAudioSystem();
  if (!audio || !clip.IsValid() || !IsActive()) return;
  audio->Start(*this, clip, volumeScale < 0 ? 0 : volumeScale, false, true);
}

void AudioSource::OnActivate() {
  // awoken_ is not cleared on deactivation, so activating the source again does not replay the
  // clip.
  if (playOnAwake_ && !awoken_) {
    awoken_ = true;
    Play();
  }
}

void AudioSource::OnDeactivate() { Stop(); }

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  engine::AudioSystem* audio = engine::CurrentAudioSystem();
  return audio && audio->SetParameter(name, decibels);
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  engine::AudioSystem* audio = engine::CurrentAudioSystem();
  return audio && audio->GetParameter(name, decibels);
}

float AudioMixer::GetFloat(std::string_view name) const {
  float db = 0;
  GetFloat(name, db);
  return db;
}

// 0 dB gives 1, -20 dB gives 0.1, and 20 dB or more gives 10.
float AudioMixer::DecibelsToGain(float decibels) {
  if (!(decibels > -60)) return 0;  // -60 and below (and NaN) are silent
  return std::pow(10.f, std::fmin(decibels, 20.f) / 20.f);
}
