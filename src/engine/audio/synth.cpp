#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

SynthParams Preset(std::string_view name) {
  SynthParams p;
  if (name == "pop") {
    p.duration = 0.09f; p.frequency = 720; p.frequencyEnd = 180; p.release = 0.04f;
  } else if (name == "click") {
    p.duration = 0.03f; p.wave = 1; p.frequency = 1800; p.frequencyEnd = 1500; p.volume = 0.4f;
    p.release = 0.02f;
  } else if (name == "whoosh") {
    p.duration = 0.4f; p.noise = 0.9f; p.frequency = 300; p.frequencyEnd = 900; p.attack = 0.15f;
    p.release = 0.2f; p.volume = 0.5f;
  } else if (name == "thud") {
    p.duration = 0.22f; p.frequency = 130; p.frequencyEnd = 45; p.noise = 0.25f; p.release = 0.15f;
  } else if (name == "chime") {
    p.duration = 0.6f; p.wave = 2; p.frequency = 880; p.frequencyEnd = 880; p.release = 0.5f;
    p.vibratoRate = 6; p.vibratoDepth = 0.01f; p.volume = 0.6f;
  } else if (name == "boom") {
    p.duration = 0.7f; p.frequency = 90; p.frequencyEnd = 30; p.noise = 0.6f; p.release = 0.55f;
    p.volume = 0.9f;
  } else if (name == "splash") {
    p.duration = 0.5f; p.noise = 1; p.attack = 0.02f; p.release = 0.45f; p.volume = 0.6f;
  } else if (name == "coin") {
    p.duration = 0.18f; p.wave = 1; p.frequency = 988; p.frequencyEnd = 1319; p.volume = 0.35f;
    p.release = 0.1f;
  } else if (name == "music") {
    p.wave = 2; p.frequency = 262; p.volume = 0.35f; p.noteLength = 0.3f; p.bass = 0.5f;
    p.notes = {0, 4, 7, 12, 7, 4, 5, 2};
    p.duration = p.noteLength * static_cast<float>(p.notes.size());
  }
  return p;
}

float Oscillator(int wave, float phase) {  // phase in cycles, 0..1
  switch (wave) {
    case 1: return phase < 0.5f ? 1.f : -1.f;
    case 2: return 1.f - 4.f * std::fabs(phase - 0.5f);
    case 3: return 2.f * phase - 1.f;
    default: return std::sin(kTwoPi * phase);
  }
}

float Envelope(float t, float length, float attack, float release) {
  float e = 1;
  if (attack > 0 && t < attack) e = t / attack;
  if (release > 0 && t > length - release) e = std::fmin(e, std::fmax(0.f, (length - t) / release));
  return e;
}

}  // namespace

bool IsSynthSource(std::string_view source) { return source.rfind("synth:", 0) == 0; }

SynthParams SynthParamsFor(const AssetDesc& desc) {
  SynthParams p = Preset(IsSynthSource(desc.source) ? std::string_view(desc.source).substr(6) : "");
  auto get = [&](const char* key, float& field) {
    if (auto it = desc.params.find(key); it != desc.params.end()) field = it->second;
  };
  get("duration", p.duration);
  get("frequency", p.frequency);
  if (desc.params.count("frequency") && !desc.params.count("frequencyEnd")) p.frequencyEnd = p.frequency;
  get("frequencyEnd", p.frequencyEnd);
  get("noise", p.noise);
  get("attack", p.attack);
  get("release", p.release);
  get("volume", p.volume);
  get("vibratoRate", p.vibratoRate);
  get("vibratoDepth", p.vibratoDepth);
  get("noteLength", p.noteLength);
  get("bass", p.bass);
  float wave = static_cast<float>(p.wave), seed = static_cast<float>(p.seed);
  get("wave", wave);
  get("seed", seed);
  p.wave = static_cast<int>(wave);
  p.seed = static_cast<std::uint32_t>(seed);
  if (auto it = desc.params.find("notes"); it != desc.params.end()) {
    int n = it->second > 0 ? static_cast<int>(it->second) : 0;
    p.notes.assign(static_cast<std::size_t>(n), 0.f);
    for (int i = 0; i < n; ++i) get(("note" + std::to_string(i)).c_str(), p.notes[static_cast<std::size_t>(i)]);
  }
  p.noise = std::fmin(1.f, std::fmax(0.f, p.noise));
  p.volume = std::fmin(1.f, std::fmax(0.f, p.volume));
  if (p.duration < 0) p.duration = 0;
  if (p.noteLength < 0.01f) p.noteLength = 0.01f;
  return p;
}

float SynthDuration(const SynthParams& p) {
  return p.notes.empty() ? p.duration : p.noteLength * static_cast<float>(p.notes.size());
}

std::vector<std::int16_t> Synthesize(const SynthParams& p, int sampleRate) {
  float length = SynthDuration(p);
  // Ten seconds at most: parameters are authored, but a slip should not
  // fill the memory.
  length = std::fmin(length, 10.f);
  auto count = static_cast<std::size_t>(length * static_cast<float>(sampleRate));
  std::vector<std::int16_t> out(count);
  std::uint32_t noiseState = p.seed ? p.seed : 1;
  float phase = 0, bassPhase = 0;
  float dt = 1.f / static_cast<float>(sampleRate);
  for (std::size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) * dt;
    float frequency, env, tone;
    if (p.notes.empty()) {
      float u = length > 0 ? t / length : 0;
      frequency = p.frequency * std::pow(p.frequencyEnd / std::fmax(p.frequency, 1e-3f), u);
      env = Envelope(t, length, p.attack, p.release);
    } else {
      auto n = std::min(static_cast<std::size_t>(t / p.noteLength), p.notes.size() - 1);
      float semitones = p.notes[n];
      float local = t - static_cast<float>(n) * p.noteLength;
      bool rest = semitones <= -99;
      frequency = p.frequency * std::exp2(semitones / 12.f);
      env = rest ? 0 : Envelope(local, p.noteLength, 0.01f, p.noteLength * 0.3f);
    }
    if (p.vibratoRate > 0) frequency *= 1 + p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t);
    phase += frequency * dt;
    phase -= std::floor(phase);
    tone = Oscillator(p.wave, phase);
    if (p.bass > 0) {
      bassPhase += frequency * 0.5f * dt;
      bassPhase -= std::floor(bassPhase);
      tone = (tone + p.bass * Oscillator(0, bassPhase)) / (1 + p.bass);
    }
    noiseState = noiseState * 1664525u + 1013904223u;
    float noise = static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    float v = ((1 - p.noise) * tone + p.noise * noise) * env * p.volume;
    out[i] = static_cast<std::int16_t>(std::lround(std::fmax(-1.f, std::fmin(1.f, v)) * 32767.f));
  }
  return out;
}

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::vector<std::uint8_t> out;
  out.reserve(44 + samples.size() * 2);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  tag("RIFF"); u32(36 + dataBytes); tag("WAVE");
  tag("fmt "); u32(16); u16(1); u16(1);
  u32(static_cast<std::uint32_t>(sampleRate)); u32(static_cast<std::uint32_t>(sampleRate) * 2);
  u16(2); u16(16);
  tag("data"); u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine
