// The synthesiser's building blocks, shared by its one-shots (synth.cpp),
// its music loops (synth_music.cpp) and its level (synth_level.cpp). Not
// part of the engine's interface.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/synth.h"

namespace engine::synth {

constexpr float kTwoPi = 6.28318530717958647692f;

// One cycle of a wave; phase in cycles, 0..1.
float Oscillator(int wave, float phase);

// White noise from a seed: the same seed, the same noise.
struct Noise {
  std::uint32_t state;
  explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
  }
  float Uniform() { return (Next() + 1) * 0.5f; }
};

// A state-variable filter that stays stable while its cutoff moves.
class Filter {
 public:
  // kind: 1 low-pass, 2 high-pass, 3 band-pass; anything else passes.
  float Process(float x, int kind, float cutoff, float q, float sampleRate);

 private:
  float ic1_ = 0, ic2_ = 0;
};

// Samples of a sound held as floats while it is made.
using Buffer = std::vector<float>;

// Brings a made sound to `loudness` (Loudness), bends its peaks below full
// scale, and turns it into 16-bit samples.
std::vector<std::int16_t> Finish(Buffer samples, float loudness, int sampleRate);

// The music loop of a "music" clip with bpm above 0 (synth_music.cpp).
Buffer MusicLoop(const SynthParams& p, int sampleRate);
float MusicLength(const SynthParams& p);

}  // namespace engine::synth
