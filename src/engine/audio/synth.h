// Sounds made from a few numbers, for clips whose source is "synth:<preset>".
//
// A preset gives starting values; the clip's parameters (platform/assets.h
// AssetDesc::params) override any of them by name. Every sound is brought
// to one loudness (`loudness`, below) after it is made, so a clip's
// parameters shape its sound and not its level.
//
// One-shots: a tone and a noise, mixed, under one envelope.
//   duration      seconds
//   wave          0 sine, 1 square, 2 triangle, 3 sawtooth, 4 soft square
//   frequency     Hz at the start; frequencyEnd Hz at the end (a slide)
//   pitchDrop     semitones above the slide at the very start, falling
//                 away over pitchTime seconds (a punch)
//   vibratoRate / vibratoDepth   Hz and share of the frequency
//   detune        cents of a second, detuned copy of the tone
//   sub           0..1, a sine an octave below
//   fm, fmIndex   a modulator at fm times the frequency bending the tone's
//                 phase by up to fmIndex radians, fading with the envelope
//                 (bells, glass)
//   noise         0..1, share of noise in the mix (1: noise only)
//   filter        the noise's filter: 0 none, 1 low-pass, 2 high-pass,
//                 3 band-pass; cutoff Hz at the start, cutoffEnd at the
//                 end; q its resonance (0.7 is flat)
//   grains        bursts of noise per second on top (crackle, splinters,
//                 droplets), each grainLength seconds long
//   attack        seconds to full level; decay: if above 0 the level then
//                 falls by e every `decay` seconds; release: seconds of
//                 fade to silence at the end
//   seed          of the noise, so the same parameters give the same sound
//   notes, note0 .. noteN-1, noteLength   instead of one sound, N notes,
//                 each a number of semitones above `frequency` (-99 or lower
//                 a rest), each noteLength seconds with its own envelope;
//                 bass 0..1 adds the line an octave below
//   loudness      the level the sound is brought to, in dB of full scale
//                 (Loudness, below): kEffectsLoudness unless set
// Presets: "pop", "click", "whoosh", "thud", "chime", "boom", "splash",
// "coin", "tone" (a plain sine) and "music". An unknown preset is a plain
// tone.
//
// Music ("music" with bpm above 0): a loop of `bars` bars of four beats at
// bpm beats a minute, which ends exactly where it starts: whatever still
// rings at the loop's end sounds again over its start, so the loop plays on
// without a seam.
//   bpm, stepsPerBeat      tempo, and melody steps to a beat (2: eighths)
//   chords, chord0 ..      per bar, the degree (1..7) of the scale its chord
//                          stands on; the number of chords is the number of
//                          bars
//   mode                   0 a major scale from `frequency`, 1 a minor one
//   notes, note0 ..        the melody, one per step: semitones above
//                          `frequency`, -99 a rest, -98 holds the note before
//   wave                   the melody's wave
//   lead, arp, pad, bass, drums   the level of each part, 0..1: the melody,
//                          the chord broken into eighths, the chord held, a
//                          bass line, and kick, snare and hats
//   drumPattern            0 kick on beats 1 and 3, snare on 2 and 4; 1 half
//                          time (kick on 1, snare on 3)
//   loudness               kMusicLoudness unless set
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"

namespace engine {

// Levels every synthesised clip is brought to, in dB of full scale as
// Loudness measures them: effects and interface sounds share one; music
// sits lower, under them.
inline constexpr float kEffectsLoudness = -18;
inline constexpr float kMusicLoudness = -23;

struct SynthParams {
  float duration = 0.2f;
  int wave = 0;
  float frequency = 440, frequencyEnd = 440;
  float pitchDrop = 0, pitchTime = 0.03f;
  float vibratoRate = 0, vibratoDepth = 0;
  float detune = 0, sub = 0;
  float fm = 0, fmIndex = 0;
  float noise = 0;
  int filter = 0;
  float cutoff = 2000, cutoffEnd = 2000, q = 0.7f;
  float grains = 0, grainLength = 0.01f;
  float attack = 0.005f, decay = 0, release = 0.05f;
  std::uint32_t seed = 1;
  std::vector<float> notes;
  float noteLength = 0.25f;
  float bass = 0;
  // Music.
  float bpm = 0, stepsPerBeat = 2;
  std::vector<float> chords;
  int mode = 0;
  float lead = 1, arp = 0.45f, pad = 0.3f, drums = 0.6f;
  int drumPattern = 0;
  float loudness = kEffectsLoudness;
};

// True for a source of the form "synth:<preset>".
bool IsSynthSource(std::string_view source);
SynthParams SynthParamsFor(const AssetDesc& desc);
// The check behind platform/audio.h's CheckSynthClip: the preset and every
// parameter's name and range.
std::string CheckSynthParams(const AssetDesc& desc, std::string& parameter);
float SynthDuration(const SynthParams& p);
// Mono 16-bit samples, brought to p.loudness; peaks are bent smoothly below
// full scale, never clipped.
std::vector<std::int16_t> Synthesize(const SynthParams& p, int sampleRate = 44100);

// How loud samples sound, in dB of full scale: the mean power of the
// sound's active part (its 10 ms windows within 30 dB of the loudest one),
// weighted as the ear hears (the K-weighting of loudness meters: little
// of the deep bass, a little more of the highs). A full-scale 1 kHz sine
// measures -2.3; silence -100.
float Loudness(const std::vector<float>& samples, int sampleRate);
float Loudness(const std::vector<std::int16_t>& samples, int sampleRate);

// A RIFF/WAVE file of mono 16-bit samples, for decoders that read files.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace engine
