#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"

namespace engine {

AudioSystem* CurrentAudioSystem() { return Runtime::HasCurrent() ? Runtime::Current().Find<AudioSystem>() : nullptr; }

AudioSystem::AudioSystem() : driver_(std::make_unique<RecordingAudioDriver>()) {}

AudioSystem::~AudioSystem() {
  for (const Voice& v : voices_) driver_->Stop(v.id);
}

void AudioSystem::SetDriver(std::unique_ptr<AudioDriver> driver) {
  // Voices belong to the driver that started them; the next one would not know their identifiers,
  // so they are stopped and forgotten before the exchange.
  for (const Voice& v : voices_) driver_->Stop(v.id);
  voices_.clear();
  driver_ = driver ? std::move(driver) : std::make_unique<RecordingAudioDriver>();
}

RecordingAudioDriver* AudioSystem::Recorder() const { return dynamic_cast<RecordingAudioDriver*>(driver_.get()); }

bool AudioSystem::SetParameter(std::string_view name, float decibels) {
  if (std::isnan(decibels)) return false;
  auto it = parameters_.find(name);
  if (it == parameters_.end()) it = parameters_.emplace(std::string(name), 0.f).first;
  // The first set creates the parameter. Values are held within -80 to 20, so -100 is stored as
  // -80.
  it->second = Clamp(decibels, -80, 20);
  return true;
}

bool AudioSystem::GetParameter(std::string_view name, float& decibels) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  decibels = it->second;
  return true;
}

float AudioSystem::LevelOf(const AudioSource& source, float scale) const {
  float gain = source.Volume() * scale;
  if (!source.MixerGroup().empty()) {
    float db = 0;
    // An unknown group leaves db at 0, which is a factor of 1. Volume 0.5 at scale 1 in a group at
    // -20 dB gives 0.05.
    GetParameter(source.MixerGroup(), db);
    gain *= AudioMixer::DecibelsToGain(db);
  }
  return gain;
}

VoiceId AudioSystem::Start(AudioSource& source, ClipRef clip, float scale, bool loop, bool oneShot) {
  // Identifiers count up from 1 and are not reused, so one kept from an ended sound does not match
  // a newer one.
  Voice v{nextVoice_++, &source, clip, scale, 0, loop, oneShot};
  v.gain = LevelOf(source, scale);
  voices_.push_back(v);
  driver_->Start({v.id, clip, &source, v.gain, loop, oneShot});
  return v.id;
}

void AudioSystem::StopSource(const AudioSource& source, bool ownOnly) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.source != &source || (ownOnly && v.oneShot)) return false;
    driver_->Stop(v.id);
    return true;
  });
}

bool AudioSystem::IsPlayingOwn(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source == &source && !v.oneShot && driver_->IsPlaying(v.id); });
}

void AudioSystem::DrawPhase() {
  driver_->Frame();
  std::erase_if(voices_, [&](const Voice& v) { return !driver_->IsPlaying(v.id); });
  for (Voice& v : voices_) {
    float gain = LevelOf(*v.source, v.scale);
    if (gain != v.gain) {
      v.gain = gain;
      driver_->SetGain(v.id, gain);
    }
  }
}

void AudioSystem::BeforeFreeComponent(Component& component) {
  // Without this, the next DrawPhase would read the volume of a freed source.
  if (auto* source = dynamic_cast<AudioSource*>(&component)) StopSource(*source, false);
}

}  // namespace engine
