#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/synth_parts.h"
#include "platform/audio.h"

namespace engine {
namespace synth {

// Phase counts in turns, from 0 up to 1. The waves are 1 square, 2 triangle (-1 at phase 0, 1 at
// 0.5), 3 rising saw, 4 a sine rounded off by tanh and scaled back to a peak of 1; any other
// number is a plain sine.
float Oscillator(int wave, float phase) {
  switch (wave) {
    case 1: return phase < 0.5f ? 1.f : -1.f;
    case 2: return 1.f - 4.f * std::fabs(phase - 0.5f);
    case 3: return 2.f * phase - 1.f;
    case 4: return std::tanh(2.5f * std::sin(kTwoPi * phase)) / std::tanh(2.5f);
    default: return std::sin(kTwoPi * phase);
  }
}

// A state-variable filter: kind 1 returns the low-pass, 2 the high-pass and 3 the band-pass
// output, and other kinds pass x through. ic1_ and ic2_ carry the state from sample to sample, so
// each stream needs its own Filter, fed in order.
float Filter::Process(float x, int kind, float cutoff, float q, float sampleRate) {
  if (kind < 1 || kind > 3) return x;
  // The upper limit keeps tan away from its pole at half the sample rate; at 44100 Hz it is 19845.
  const float fc = std::clamp(cutoff, 20.f, sampleRate * 0.45f);
  const float g = std::tan(3.14159265f * fc / sampleRate);
  const float k = 1.f / std::max(q, 0.05f);
  const float a1 = 1.f / (1.f + g * (g + k)), a2 = g * a1, a3 = g * a2;
  const float v3 = x - ic2_;
  const float v1 = a1 * ic1_ + a2 * v3;
  const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  if (kind == 1) return v2;
  if (kind == 2) return x - k * v1 - v2;
  return v1;
}

}  // namespace synth

namespace {

using synth::Buffer;
using synth::kTwoPi;
using synth::Oscillator;

SynthParams Preset(std::string_view name) {
  SynthParams p;
  if (name == "pop") {
    p.duration = 0.09f;
    p.frequency = 720;
    p.frequencyEnd = 180;
    p.release = 0.04f;
  } else if (name == "click") {
    p.duration = 0.03f;
    p.wave = 1;
    p.frequency = 1800;
    p.frequencyEnd = 1500;
    p.release = 0.02f;
  } else if (name == "whoosh") {
    p.duration = 0.4f;
    p.noise = 1;
    p.filter = 3;
    p.cutoff = 500;
    p.cutoffEnd = 2500;
    p.q = 1.2f;
    p.attack = 0.12f;
    p.release = 0.2f;
  } else if (name == "thud") {
    p.duration = 0.22f;
    p.frequency = 130;
    p.frequencyEnd = 45;
    p.noise = 0.25f;
    p.filter = 1;
    p.cutoff = 900;
    p.cutoffEnd = 300;
    p.decay = 0.08f;
    p.release = 0.1f;
  } else if (name == "chime") {
    p.duration = 0.6f;
    p.frequency = 880;
    p.frequencyEnd = 880;
    p.fm = 3.5f;
    p.fmIndex = 1.2f;
    p.decay = 0.25f;
    p.release = 0.3f;
  } else if (name == "boom") {
    p.duration = 0.8f;
    p.frequency = 80;
    p.frequencyEnd = 32;
    p.pitchDrop = 12;
    p.sub = 0.6f;
    p.noise = 0.6f;
    p.filter = 1;
    p.cutoff = 2000;
    p.cutoffEnd = 200;
    p.decay = 0.3f;
    p.release = 0.4f;
  } else if (name == "splash") {
    p.duration = 0.5f;
    p.noise = 1;
    p.filter = 3;
    p.cutoff = 1600;
    p.cutoffEnd = 500;
    p.q = 0.8f;
    p.attack = 0.01f;
    p.decay = 0.2f;
    p.release = 0.25f;
  } else if (name == "coin") {
    p.duration = 0.18f;
    p.wave = 4;
    p.frequency = 988;
    p.frequencyEnd = 1319;
    p.release = 0.1f;
  } else if (name == "music") {
    p.wave = 2;
    p.frequency = 262;
    p.noteLength = 0.3f;
    p.bass = 0.5f;
    p.notes = {0, 4, 7, 12, 7, 4, 5, 2};
    p.loudness = kMusicLoudness;
  }
  return p;
}

// Reads `count` numbered entries key0, key1, ... of a list whose length is
// the parameter `key` (missing entries are 0).
std::vector<float> NumberedList(const AssetDesc& desc, const char* count, const std::string& key) {
  std::vector<float> out;
  auto it = desc.params.find(count);
  if (it == desc.params.end()) return out;
  // A count that is zero, negative or NaN gives an empty list, and 4096 caps the allocation. A
  // count of 3 with only entries 0 and 2 present gives 0 in the middle.
  const int n = it->second > 0 ? static_cast<int>(std::min(it->second, 4096.f)) : 0;
  out.assign(static_cast<std::size_t>(n), 0.f);
  for (int i = 0; i < n; ++i)
    if (auto e = desc.params.find(key + std::to_string(i)); e != desc.params.end())
      out[static_cast<std::size_t>(i)] = e->second;
  return out;
}

// The envelope of one sound or note of `length` seconds at t.
float Envelope(const SynthParams& p, float t, float length) {
  // The stages multiply, and a stage whose time is 0 is skipped, which also avoids dividing by it.
  // With an attack of 0.12 s the factor at 0.06 s is 0.5; with a length of 0.09 and a release of
  // 0.04, the release factor at 0.07 s is 0.5.
  float e = 1;
  if (p.attack > 0 && t < p.attack) e = t / p.attack;
  if (p.decay > 0 && t > p.attack) e *= std::exp(-(t - p.attack) / p.decay);
  if (p.release > 0 && t > length - p.release) e *= std::fmax(0.f, (length - t) / p.release);
  return e;
}

// One sound from `from` to `from + length` seconds, added into out, with
// its frequency sliding from f0 to f1.
void AddVoice(const SynthParams& p, float from, float length, float f0, float f1, int rate, Buffer& out,
              std::uint32_t seed, float gain = 1) {
  const float dt = 1.f / static_cast<float>(rate);
  const auto first = static_cast<std::size_t>(std::lround(from * static_cast<float>(rate)));
  const auto count = static_cast<std::size_t>(std::lround(length * static_cast<float>(rate)));
  synth::Noise noise(seed);
  synth::Noise grainClock(seed * 7919u + 17u);
  synth::Filter filter, grainFilter;
  float phase = 0, phase2 = 0, subPhase = 0, modPhase = 0;
  float grain = 0;  // level of the current grain, falling
  const float grainFall = p.grainLength > 0 ? std::exp(-dt / p.grainLength) : 0;
  const float grainChance = p.grains * dt;
  const float detune = std::exp2(p.detune / 1200.f);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    const float u = length > 0 ? t / length : 0;
    float f = f0 * std::pow(f1 / std::fmax(f0, 1e-3f), u);
    if (p.pitchDrop != 0) f *= std::exp2(p.pitchDrop / 12.f * std::exp(-t / std::fmax(p.pitchTime, 1e-3f)));
    if (p.vibratoRate > 0) f *= 1 + p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t);
    const float env = Envelope(p, t, length);

    float bend = 0;
    if (p.fm > 0) {
      modPhase += f * p.fm * dt;
      modPhase -= std::floor(modPhase);
      bend = p.fmIndex * env * std::sin(kTwoPi * modPhase) / kTwoPi;
    }
    phase += f * dt;
    phase -= std::floor(phase);
    float tone = Oscillator(p.wave, std::fmod(phase + bend + 1.f, 1.f));
    if (p.detune != 0) {
      phase2 += f * detune * dt;
      phase2 -= std::floor(phase2);
      tone = 0.5f * (tone + Oscillator(p.wave, phase2));
    }
    if (p.sub > 0) {
      subPhase += f * 0.5f * dt;
      subPhase -= std::floor(subPhase);
      tone = (tone + p.sub * std::sin(kTwoPi * subPhase)) / (1 + p.sub);
    }

    const float cutoff = p.cutoff * std::pow(p.cutoffEnd / std::fmax(p.cutoff, 1.f), u);
    float hiss = 0;
    if (p.noise > 0) hiss = filter.Process(noise.Next(), p.filter, cutoff, p.q, static_cast<float>(rate));
    if (p.grains > 0) {
      if (grainClock.Uniform() < grainChance) grain = 0.5f + 0.5f * grainClock.Uniform();
      grain *= grainFall;
      hiss += 1.6f * grain *
              grainFilter.Process(noise.Next(), p.filter ? p.filter : 2, cutoff, 1.5f, static_cast<float>(rate));
    }
    const float mix = p.grains > 0 && p.noise == 0 ? tone + hiss : (1 - p.noise) * tone + p.noise * hiss;
    out[first + i] += gain * mix * env;
  }
}

Buffer OneShot(const SynthParams& p, int rate) {
  // Caps the buffer at 10 seconds; AddVoice stops at the end of out, so later notes of a longer
  // melody add nothing.
  const float length = std::fmin(SynthDuration(p), 10.f);
  Buffer out(static_cast<std::size_t>(length * static_cast<float>(rate)), 0.f);
  if (p.notes.empty()) {
    AddVoice(p, 0, length, p.frequency, p.frequencyEnd, rate, out, p.seed);
    return out;
  }
  // A melody: each note its own sound; the slide, if any, within each note.
  const float slide = p.frequencyEnd / std::fmax(p.frequency, 1e-3f);
  for (std::size_t n = 0; n < p.notes.size(); ++n) {
    // A note of -99 or lower is a rest. It still takes up its slot, because start times come from
    // the index.
    if (p.notes[n] <= -99) continue;
    // Notes are semitones above the base frequency: 12 on a base of 262 Hz gives 524.
    const float f = p.frequency * std::exp2(p.notes[n] / 12.f);
    const float from = static_cast<float>(n) * p.noteLength;
    AddVoice(p, from, p.noteLength, f, f * slide, rate, out, p.seed + static_cast<std::uint32_t>(n));
    if (p.bass > 0) {
      // The bass doubles the note an octave lower as a plain sine; the copy keeps the envelope but
      // drops noise, grains and modulation.
      SynthParams b = p;
      b.wave = 0;
      b.noise = 0;
      b.grains = 0;
      b.fm = 0;
      AddVoice(b, from, p.noteLength, f * 0.5f, f * 0.5f * slide, rate, out, p.seed, p.bass);
    }
  }
  return out;
}

}  // namespace

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool IsSynthSource(std::string_view source) { return source.rfind("synth:", 0) == 0; }

namespace {

struct ParamRange {
  const char* name;
  float low, high;
  bool whole = false;
};

// Wide enough for any sound the synthesiser makes well; a one-shot is cut at
// 10 s and a music loop at 120 s whatever the numbers say.
constexpr ParamRange kParamRanges[] = {
    {"duration", 0.001f, 10},
    {"wave", 0, 4, true},
    {"frequency", 1, 20000},
    {"frequencyEnd", 1, 20000},
    {"pitchDrop", -48, 48},
    {"pitchTime", 0, 10},
    {"vibratoRate", 0, 100},
    {"vibratoDepth", 0, 1},
    {"detune", -1200, 1200},
    {"sub", 0, 1},
    {"fm", 0, 32},
    {"fmIndex", 0, 32},
    {"noise", 0, 1},
    {"filter", 0, 3, true},
    {"cutoff", 1, 20000},
    {"cutoffEnd", 1, 20000},
    {"q", 0.1f, 40},
    {"grains", 0, 5000},
    {"grainLength", 0, 1},
    {"attack", 0, 10},
    {"decay", 0, 10},
    {"release", 0, 10},
    {"seed", 0, 1e9f, true},
    {"notes", 0, 4096, true},
    {"noteLength", 0.01f, 10},
    {"bass", 0, 1},
    {"bpm", 0, 600},
    {"stepsPerBeat", 1, 8},
    {"chords", 0, 256, true},
    {"mode", 0, 1, true},
    {"lead", 0, 1},
    {"arp", 0, 1},
    {"pad", 0, 1},
    {"drums", 0, 1},
    {"drumPattern", 0, 1, true},
    {"loudness", -60, -3},
};
constexpr ParamRange kNoteRange{"note", -200, 96};
constexpr ParamRange kChordRange{"chord", 1, 7, true};
constexpr const char* kPresetNames = "pop, click, whoosh, thud, chime, boom, splash, coin, tone, music";

// The numbered entry `key` = prefix + digits, or -1.
int Numbered(const std::string& key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return -1;
  int n = 0;
  for (std::size_t i = prefix.size(); i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9' || n > 100000) return -1;
    n = n * 10 + (key[i] - '0');
  }
  return n;
}

std::string Outside(float value, const ParamRange& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%g is outside %g to %g%s", static_cast<double>(value), static_cast<double>(r.low),
                static_cast<double>(r.high), r.whole ? " or not a whole number" : "");
  return text;
}

}  // namespace

std::string CheckSynthParams(const AssetDesc& desc, std::string& parameter) {
  parameter.clear();
  const std::string_view preset = std::string_view(desc.source).substr(IsSynthSource(desc.source) ? 6 : 0);
  bool known = false;
  for (std::string_view name : {"pop", "click", "whoosh", "thud", "chime", "boom", "splash", "coin", "tone", "music"})
    known = known || preset == name;
  if (!known) return "\"" + desc.source + "\" names no voice of the synthesiser (" + kPresetNames + ")";
  auto count = [&](const char* key) {
    auto it = desc.params.find(key);
    return it == desc.params.end() ? 0 : static_cast<int>(it->second);
  };
  for (const auto& [key, value] : desc.params) {
    const ParamRange* range = nullptr;
    for (const ParamRange& r : kParamRanges)
      if (key == r.name) range = &r;
    if (!range) {
      const int note = Numbered(key, "note"), chord = Numbered(key, "chord");
      if (note >= 0 && note < count("notes")) range = &kNoteRange;
      if (chord >= 0 && chord < count("chords")) range = &kChordRange;
    }
    if (!range) {
      parameter = key;
      return "not a parameter of the synthesiser (a numbered note or chord beyond notes or chords counts too)";
    }
    if (!(value >= range->low && value <= range->high) || (range->whole && value != std::floor(value))) {
      parameter = key;
      return Outside(value, *range);
    }
  }
  return {};
}

SynthParams SynthParamsFor(const AssetDesc& desc) {
  SynthParams p = Preset(IsSynthSource(desc.source) ? std::string_view(desc.source).substr(6) : "");
  auto get = [&](const char* key, float& field) {
    if (auto it = desc.params.find(key); it != desc.params.end()) field = it->second;
  };
  auto getInt = [&](const char* key, int& field) {
    float v = static_cast<float>(field);
    get(key, v);
    field = static_cast<int>(v);
  };
  get("duration", p.duration);
  get("frequency", p.frequency);
  if (desc.params.count("frequency") && !desc.params.count("frequencyEnd")) p.frequencyEnd = p.frequency;
  get("frequencyEnd", p.frequencyEnd);
  for (auto [key, field] : {std::pair{"pitchDrop", &p.pitchDrop},
                            {"pitchTime", &p.pitchTime},
                            {"vibratoRate", &p.vibratoRate},
                            {"vibratoDepth", &p.vibratoDepth},
                            {"detune", &p.detune},
                            {"sub", &p.sub},
                            {"fm", &p.fm},
                            {"fmIndex", &p.fmIndex},
                            {"noise", &p.noise},
                            {"cutoff", &p.cutoff},
                            {"q", &p.q},
                            {"grains", &p.grains},
                            {"grainLength", &p.grainLength},
                            {"attack", &p.attack},
                            {"decay", &p.decay},
                            {"release", &p.release},
                            {"noteLength", &p.noteLength},
                            {"bass", &p.bass},
                            {"bpm", &p.bpm},
                            {"stepsPerBeat", &p.stepsPerBeat},
                            {"lead", &p.lead},
                            {"arp", &p.arp},
                            {"pad", &p.pad},
                            {"drums", &p.drums},
                            {"loudness", &p.loudness}})
    get(key, *field);
  if (desc.params.count("cutoff") && !desc.params.count("cutoffEnd")) p.cutoffEnd = p.cutoff;
  get("cutoffEnd", p.cutoffEnd);
  getInt("wave", p.wave);
  getInt("filter", p.filter);
  getInt("mode", p.mode);
  getInt("drumPattern", p.drumPattern);
  float seed = static_cast<float>(p.seed);
  get("seed", seed);
  p.seed = static_cast<std::uint32_t>(std::fmax(seed, 0.f));
  if (desc.params.count("notes")) p.notes = NumberedList(desc, "notes", "note");
  if (desc.params.count("chords")) p.chords = NumberedList(desc, "chords", "chord");

  // Authored numbers are trusted, but a slip should give a quiet or plain
  // sound, never a broken one.
  auto unit = [](float& v) { v = std::clamp(v, 0.f, 1.f); };
  for (float* v : {&p.noise, &p.sub, &p.bass, &p.lead, &p.arp, &p.pad, &p.drums}) unit(*v);
  p.duration = std::fmax(p.duration, 0.f);
  p.noteLength = std::fmax(p.noteLength, 0.01f);
  p.stepsPerBeat = std::clamp(p.stepsPerBeat, 1.f, 8.f);
  p.bpm = std::clamp(p.bpm, 0.f, 600.f);
  p.loudness = std::clamp(p.loudness, -60.f, -3.f);
  return p;
}

// A bpm above 0 takes precedence over notes, as it does in Synthesize; the two tests must agree.
// Eight notes of 0.3 s last 2.4 s, whatever duration says.
float SynthDuration(const SynthParams& p) {
  if (p.bpm > 0) return synth::MusicLength(p);
  return p.notes.empty() ? p.duration : p.noteLength * static_cast<float>(p.notes.size());
}

std::vector<std::int16_t> Synthesize(const SynthParams& p, int sampleRate) {
  Buffer made = p.bpm > 0 ? synth::MusicLoop(p, sampleRate) : OneShot(p, sampleRate);
  return synth::Finish(std::move(made), p.loudness, sampleRate);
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
  tag("RIFF");
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(sampleRate));
  u32(static_cast<std::uint32_t>(sampleRate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine

std::string CheckSynthClip(const AssetDesc& desc, std::string& parameter) {
  return engine::CheckSynthParams(desc, parameter);
}
