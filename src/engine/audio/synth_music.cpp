// Music loops: a melody over a chord per bar, with a broken chord, a held
// chord, a bass line and drums, made so that the loop's end runs into its
// start with no seam.
#include <algorithm>
#include <cmath>

#include "engine/audio/synth_parts.h"

namespace engine::synth {
namespace {

constexpr int kBeatsPerBar = 4;
// A melody note of kHold lets the note before it go on; one below it (-99)
// is a rest.
constexpr float kHold = -98;
// Tails longer than this after the loop's end are cut (a pad's release, a
// last note's fade are far shorter).
constexpr float kLongestTail = 2;

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// The triad on scale degree `degree` (1..7), in semitones above the key.
struct Triad {
  int root, third, fifth;
};
Triad TriadOn(int degree, int mode) {
  const int* scale = mode == 1 ? kMinor : kMajor;
  auto tone = [&](int step) { return scale[step % 7] + 12 * (step / 7); };
  const int d = std::clamp(degree, 1, 7) - 1;
  return {tone(d), tone(d + 2), tone(d + 4)};
}

float Hz(float key, float semitones) { return key * std::exp2(semitones / 12.f); }

// One pitched note with an attack, decay to a sustain level, and release
// after its gate.
struct Note {
  int wave = 0;
  float hz = 440, start = 0, gate = 0.2f;
  float attack = 0.01f, decay = 0.15f, sustain = 0.6f, release = 0.08f;
  float vibrato = 0;  // share of the frequency, at 5.5 Hz, after the attack
  float detune = 0;   // cents of a second copy
  float gain = 0.5f;
};

void Add(const Note& n, int rate, Buffer& out) {
  const float dt = 1.f / static_cast<float>(rate);
  const auto first = static_cast<std::size_t>(std::lround(n.start * static_cast<float>(rate)));
  const auto count = static_cast<std::size_t>((n.gate + n.release) * static_cast<float>(rate));
  float phase = 0, phase2 = 0;
  const float second = std::exp2(n.detune / 1200.f);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    float env;
    if (t < n.attack) {
      env = t / n.attack;
    } else {
      env = n.sustain + (1 - n.sustain) * std::exp(-(t - n.attack) / std::max(n.decay, 1e-3f));
    }
    if (t > n.gate) env *= std::max(0.f, 1 - (t - n.gate) / n.release);
    float f = n.hz;
    if (n.vibrato > 0 && t > 0.15f) f *= 1 + n.vibrato * std::sin(kTwoPi * 5.5f * t);
    phase += f * dt;
    phase -= std::floor(phase);
    float v = Oscillator(n.wave, phase);
    if (n.detune != 0) {
      phase2 += f * second * dt;
      phase2 -= std::floor(phase2);
      v = 0.5f * (v + Oscillator(n.wave, phase2));
    }
    out[first + i] += n.gain * env * v;
  }
}

void Kick(float start, float gain, int rate, Buffer& out) {
  const float dt = 1.f / static_cast<float>(rate);
  const auto first = static_cast<std::size_t>(std::lround(start * static_cast<float>(rate)));
  float phase = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.3f * static_cast<float>(rate)) && first + i < out.size();
       ++i) {
    const float t = static_cast<float>(i) * dt;
    phase += (48 + 110 * std::exp(-t / 0.03f)) * dt;
    const float env = std::min(1.f, t / 0.002f) * std::exp(-t / 0.11f);
    out[first + i] += gain * env * std::sin(kTwoPi * phase);
  }
}

// Noise through a filter under a fast decay, with a tone under it for a
// snare.
void Hit(float start, float gain, float length, int kind, float cutoff, float toneHz, Noise& noise, int rate,
         Buffer& out) {
  const float dt = 1.f / static_cast<float>(rate);
  const auto first = static_cast<std::size_t>(std::lround(start * static_cast<float>(rate)));
  Filter filter;
  float phase = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(length * 5 * static_cast<float>(rate)) && first + i < out.size();
       ++i) {
    const float t = static_cast<float>(i) * dt;
    const float env = std::min(1.f, t / 0.001f) * std::exp(-t / length);
    float v = filter.Process(noise.Next(), kind, cutoff, 0.9f, static_cast<float>(rate));
    if (toneHz > 0) {
      phase += toneHz * dt;
      v = 0.7f * v + 0.5f * std::sin(kTwoPi * phase) * std::exp(-t / (length * 0.5f));
    }
    out[first + i] += gain * env * v;
  }
}

}  // namespace

float MusicLength(const SynthParams& p) {
  const float bars = static_cast<float>(std::max<std::size_t>(1, p.chords.size()));
  return bars * kBeatsPerBar * 60.f / p.bpm;
}

Buffer MusicLoop(const SynthParams& p, int rate) {
  const float length = std::min(MusicLength(p), 120.f);
  const float beat = 60.f / p.bpm, step = beat / p.stepsPerBeat, bar = beat * kBeatsPerBar;
  const auto loop = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(length * static_cast<float>(rate))));
  Buffer out(loop + static_cast<std::size_t>(kLongestTail * static_cast<float>(rate)), 0.f);
  const float key = p.frequency;
  const std::size_t bars = std::max<std::size_t>(1, p.chords.size());
  auto triadOf = [&](std::size_t b) {
    return TriadOn(p.chords.empty() ? 1 : static_cast<int>(p.chords[b % p.chords.size()]), p.mode);
  };

  // The melody: a note lasts through the holds that follow it.
  const auto steps = static_cast<std::size_t>(std::lround(length / step));
  for (std::size_t i = 0; i < std::min(steps, p.notes.size()); ++i) {
    if (p.notes[i] <= kHold) continue;
    std::size_t held = 1;
    while (i + held < std::min(steps, p.notes.size()) && p.notes[i + held] == kHold) ++held;
    Add({.wave = p.wave,
         .hz = Hz(key, p.notes[i]),
         .start = static_cast<float>(i) * step,
         .gate = static_cast<float>(held) * step - 0.02f,
         .vibrato = 0.004f,
         .gain = 0.42f * p.lead},
        rate, out);
  }

  Noise noise(p.seed);
  for (std::size_t b = 0; b < bars; ++b) {
    const Triad c = triadOf(b);
    const float at = static_cast<float>(b) * bar;
    // The held chord, an octave down, swelling in and letting go into the
    // next bar.
    for (int tone : {c.root, c.third, c.fifth})
      Add({.wave = 0,
           .hz = Hz(key, static_cast<float>(tone - 12)),
           .start = at,
           .gate = bar,
           .attack = 0.25f,
           .decay = 0.5f,
           .sustain = 0.8f,
           .release = 0.35f,
           .detune = 7,
           .gain = 0.16f * p.pad},
          rate, out);
    // The broken chord, plucked in eighths.
    const int pattern[4] = {c.root, c.third, c.fifth, c.third};
    for (int e = 0; e < kBeatsPerBar * 2; ++e)
      Add({.wave = 2,
           .hz = Hz(key, static_cast<float>(pattern[e % 4] + (e >= 4 ? 12 : 0))),
           .start = at + static_cast<float>(e) * beat * 0.5f,
           .gate = beat * 0.5f,
           .attack = 0.004f,
           .decay = 0.09f,
           .sustain = 0,
           .release = 0.05f,
           .gain = 0.3f * p.arp},
          rate, out);
    // The bass: root and fifth, two octaves down, a note a beat.
    for (int k = 0; k < kBeatsPerBar; ++k)
      Add({.wave = 2,
           .hz = Hz(key, static_cast<float>((k % 2 == 0 ? c.root : c.fifth) - 24)),
           .start = at + static_cast<float>(k) * beat,
           .gate = beat * 0.92f,
           .attack = 0.006f,
           .decay = 0.25f,
           .sustain = 0.5f,
           .release = 0.06f,
           .gain = 0.5f * p.bass},
          rate, out);
    // Drums.
    if (p.drums > 0) {
      for (int k = 0; k < kBeatsPerBar; ++k) {
        const float t = at + static_cast<float>(k) * beat;
        const bool kick = p.drumPattern == 1 ? k == 0 : k % 2 == 0;
        const bool snare = p.drumPattern == 1 ? k == 2 : k % 2 == 1;
        if (kick) Kick(t, 0.9f * p.drums, rate, out);
        if (snare) Hit(t, 0.45f * p.drums, 0.07f, 3, 1800, 190, noise, rate, out);
        // Hats, softer on the beat than off it, kept below the harshest highs.
        Hit(t, 0.12f * p.drums, 0.02f, 3, 8000, 0, noise, rate, out);
        Hit(t + beat * 0.5f, 0.2f * p.drums, 0.025f, 3, 8000, 0, noise, rate, out);
      }
    }
  }

  // What rings past the loop's end sounds again over its start.
  for (std::size_t i = loop; i < out.size(); ++i) out[(i - loop) % loop] += out[i];
  out.resize(loop);
  return out;
}

}  // namespace engine::synth
