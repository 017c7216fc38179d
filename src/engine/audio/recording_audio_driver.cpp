/*
 * Plays nothing, but answers as if it did: Start notes the sound and works out when it would end,
 * and IsPlaying compares that time with the runtime's unscaled clock. Without a runtime the clock
 * reads 0.
 */
#include "engine/audio/audio_driver.h"
#include "engine/audio/synth.h"
#include "engine/scene/runtime.h"
#include "platform/audio.h"

namespace engine {

float ClipDuration(ClipRef clip) {
  if (!clip.IsValid()) return 0;
  const AssetDesc& desc = AssetRegistry::Get().Describe(clip);
  if (IsSynthSource(desc.source)) return SynthDuration(SynthParamsFor(desc));
  if (auto it = desc.params.find("duration"); it != desc.params.end()) return it->second;
  return 1;
}

void RecordingAudioDriver::Start(const VoiceStart& voice) {
  SoundRecord r;
  r.clip = AssetRegistry::Get().Describe(voice.clip).name;
  r.source = voice.source;
  // The name is stored in the record, so it can still be read after the source is gone.
  if (voice.source) r.sourceName = voice.source->Object().Name();
  r.voice = voice.id;
  r.gain = voice.gain;
  r.loop = voice.loop;
  r.oneShot = voice.oneShot;
  double now = 0;
  if (Runtime::HasCurrent()) {
    TimeState& t = Runtime::Current().Time();
    r.time = t.time;
    r.unscaledTime = t.unscaledTime;
    r.frame = t.frameCount;
    now = t.unscaledTime;
  }
  records_.push_back(std::move(r));
  // A 0.6 s clip started at 2 ends at 2.6, and at exactly 2.6 it no longer plays. A loop gets -1,
  // which IsPlaying takes as endless.
  playing_[voice.id] = {voice.loop ? -1.0 : now + ClipDuration(voice.clip), voice.gain};
}

void RecordingAudioDriver::SetGain(VoiceId id, float gain) {
  if (auto it = playing_.find(id); it != playing_.end()) it->second.gain = gain;
}

void RecordingAudioDriver::Stop(VoiceId id) { playing_.erase(id); }

bool RecordingAudioDriver::IsPlaying(VoiceId id) const {
  auto it = playing_.find(id);
  if (it == playing_.end()) return false;
  if (it->second.endsAt < 0) return true;
  double now = Runtime::HasCurrent() ? Runtime::Current().Time().unscaledTime : 0;
  return now < it->second.endsAt;
}

float RecordingAudioDriver::GainOf(VoiceId id) const {
  auto it = playing_.find(id);
  // Being in playing_ is not enough: a sound that ran out stays there until Stop, so its end time
  // is checked too.
  return it == playing_.end() || !IsPlaying(id) ? -1.f : it->second.gain;
}

}  // namespace engine
