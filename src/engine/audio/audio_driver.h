// What plays the sounds the AudioSystem starts: the SDL2_mixer driver in the
// windowed game (engine/sdl/audio_sdl_driver.h) or the recording driver,
// which plays nothing and keeps a record of every sound asked for.
//
// The system calls Start once per sound, then SetGain whenever the sound's
// level changes (at most once per frame), Stop to cut it, and IsPlaying each
// frame to drop sounds that ended; Frame comes once a frame, before those of
// the frame, for the driver's own work on the frame clock. All calls come
// from the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/assets.h"

class AudioSource;

namespace engine {

using VoiceId = std::uint64_t;

struct VoiceStart {
  VoiceId id = 0;
  ClipRef clip;
  const AudioSource* source = nullptr;
  float gain = 1;
  bool loop = false;
  bool oneShot = true;
};

class AudioDriver {
 public:
  virtual ~AudioDriver() = default;
  virtual void Start(const VoiceStart& voice) = 0;
  virtual void SetGain(VoiceId id, float gain) = 0;
  virtual void Stop(VoiceId id) = 0;
  virtual bool IsPlaying(VoiceId id) const = 0;
  virtual void Frame() {}
};

// One sound asked for, as the recording driver keeps it.
struct SoundRecord {
  std::string clip;                     // the clip's name in the asset registry
  std::string sourceName;               // the source's object name
  const AudioSource* source = nullptr;  // for identity only; may be gone
  VoiceId voice = 0;
  double time = 0;  // game (scaled) seconds since start
  double unscaledTime = 0;
  int frame = 0;
  float gain = 1;  // the level it started at
  bool loop = false;
  bool oneShot = true;
};

// Silent; every sound lasts its clip's length (ClipDuration) of unscaled
// time, a looping one until stopped.
class RecordingAudioDriver : public AudioDriver {
 public:
  void Start(const VoiceStart& voice) override;
  void SetGain(VoiceId id, float gain) override;
  void Stop(VoiceId id) override;
  bool IsPlaying(VoiceId id) const override;

  const std::vector<SoundRecord>& Records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // The current level of a sound that plays (-1 when it does not).
  float GainOf(VoiceId id) const;

 private:
  struct Playing {
    double endsAt = 0;  // unscaled; negative for a loop
    float gain = 1;
  };
  std::vector<SoundRecord> records_;
  std::map<VoiceId, Playing> playing_;
};

// The length in seconds of a clip: worked out from a synthesised clip's
// parameters, else its "duration" parameter, else 1.
float ClipDuration(ClipRef clip);

}  // namespace engine
