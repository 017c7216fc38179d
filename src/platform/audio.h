// Sound: sources that play clips, and the mixer that sets group levels.
//
// Clips are assets (platform/assets.h). A clip's description names its
// source: a .wav or .ogg file under content/, or "synth:<preset>" for a
// sound made at start from its parameters (the presets and parameters are
// listed in engine/audio/synth.h: pops, whooshes, thuds, clicks, chimes and
// a music loop). The headless backend decodes nothing; it records every
// sound asked for (clip, source, time, frame) for tests to read.
//
// AudioSource: PlayOneShot starts a clip on the source and returns at once;
// any number of one-shots overlap, and a new one never cuts one that plays.
// Play() plays the source's own clip (restarting it if it already plays;
// looping if Loop() is on); with PlayOnAwake it starts when the source is
// first activated. Stop() ends every sound of the source; deactivating or
// destroying the source does too.
//
// Level of a sound = the source's Volume (0..1, read every frame, so a fade
// of it is heard at once on playing sounds) times a one-shot's own scale
// times the gain of the source's mixer group. A mixer group is named by the
// mixer parameter that sets its level in decibels: 0 dB is full level, -60
// dB and below is silent, in between the gain is 10^(dB / 20). A source with
// no group plays at full mixer level.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/scene.h"

// Whether a synthesised clip's description can be made: its preset is one
// of the synthesiser's and every parameter one it knows, within its range.
// "" or the problem; `parameter` names the parameter at fault ("" for the
// source).
std::string CheckSynthClip(const AssetDesc& desc, std::string& parameter);

class AudioSource : public Component {
 public:
  ClipRef Clip() const { return clip_; }
  void SetClip(ClipRef c) { clip_ = c; }
  float Volume() const { return volume_; }
  void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  bool Loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  // The mixer parameter that sets this source's level ("" for none).
  const std::string& MixerGroup() const { return group_; }
  void SetMixerGroup(std::string parameter) { group_ = std::move(parameter); }

  void Play();
  void Stop();
  // True while the source's own clip (from Play) sounds.
  bool IsPlaying() const;
  // Plays `clip` once at `volumeScale` times the source's level. An invalid
  // clip or an inactive source plays nothing.
  void PlayOneShot(ClipRef clip, float volumeScale = 1);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  ClipRef clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool awoken_ = false;
  std::string group_;
};

// The mixer's named parameters, in decibels. Any name may be set; a name
// never set reads 0 dB. Values are kept between -80 and +20 dB.
class AudioMixer {
 public:
  static AudioMixer& Main();
  bool SetFloat(std::string_view name, float decibels);
  // False (and `decibels` untouched) for a name never set.
  bool GetFloat(std::string_view name, float& decibels) const;
  float GetFloat(std::string_view name) const;
  static float DecibelsToGain(float decibels);
};
