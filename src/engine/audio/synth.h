// Sounds made from a few numbers, for clips whose source is "synth:<preset>".
//
// A preset gives starting values; the clip's parameters (platform/assets.h
// AssetDesc::params) override any of them by name:
//   duration      seconds of one sound (a music loop: notes * noteLength)
//   wave          0 sine, 1 square, 2 triangle, 3 sawtooth
//   frequency     Hz at the start; frequencyEnd Hz at the end (a slide)
//   noise         0..1, share of white noise mixed in (1: noise only)
//   attack        seconds to full level; release: seconds to silence at the end
//   volume        0..1 peak level
//   vibratoRate / vibratoDepth   Hz and share of the frequency
//   seed          of the noise, so the same parameters give the same sound
//   notes, note0 .. noteN-1, noteLength   a melody: N notes, each a number
//                 of semitones above `frequency` (-99 or lower is a rest),
//                 each noteLength seconds with its own attack and release;
//                 bass 0..1 adds the same line an octave below.
// Presets: "pop", "click", "whoosh", "thud", "chime", "boom", "splash",
// "coin", "tone" (a plain sine) and "music" (an eight-note loop). An unknown
// preset is a plain tone.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets.h"

namespace engine {

struct SynthParams {
  float duration = 0.2f;
  int wave = 0;
  float frequency = 440, frequencyEnd = 440;
  float noise = 0;
  float attack = 0.005f, release = 0.05f;
  float volume = 0.8f;
  float vibratoRate = 0, vibratoDepth = 0;
  std::uint32_t seed = 1;
  std::vector<float> notes;
  float noteLength = 0.25f;
  float bass = 0;
};

// True for a source of the form "synth:<preset>".
bool IsSynthSource(std::string_view source);
SynthParams SynthParamsFor(const AssetDesc& desc);
float SynthDuration(const SynthParams& p);
// Mono 16-bit samples.
std::vector<std::int16_t> Synthesize(const SynthParams& p, int sampleRate = 44100);

// A RIFF/WAVE file of mono 16-bit samples, for decoders that read files.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace engine
