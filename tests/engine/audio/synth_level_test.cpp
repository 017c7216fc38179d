// The synthesiser's loudness meter, its levelling, and its music loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

std::vector<float> Sine(float hz, float amplitude, float seconds, float silenceAround = 0) {
  const auto pad = static_cast<std::size_t>(silenceAround * kRate);
  std::vector<float> s(pad, 0.f);
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i)
    s.push_back(amplitude * std::sin(2 * kPi * hz * static_cast<float>(i) / kRate));
  s.insert(s.end(), pad, 0.f);
  return s;
}

// The figures a loudness meter of the K-weighting gives for sines: a
// full-scale 1 kHz sine is the reference point, the shelf lifts the highs
// by 4 dB, the high-pass takes 1.2 dB off 100 Hz and most of 20 Hz.
TEST(Loudness, WeighsSinesAsTheEarDoes) {
  struct Case {
    float hz, amplitude, expected, tolerance;
  };
  for (Case k : {Case{1000, 1, -2.32f, 0.1f}, Case{1000, 0.1f, -22.32f, 0.1f}, Case{10000, 1, 0.98f, 0.3f},
                 Case{100, 1, -4.2f, 0.2f}}) {
    SCOPED_TRACE(k.hz);
    EXPECT_NEAR(engine::Loudness(Sine(k.hz, k.amplitude, 1), kRate), k.expected, k.tolerance);
  }
  EXPECT_LT(engine::Loudness(Sine(20, 1, 1), kRate), -10);
  EXPECT_EQ(engine::Loudness(std::vector<float>(kRate, 0.f), kRate), -100);
}

// Only the active part counts: silence around a sound, or a tail far below
// it, leaves its loudness as it is (but for the window the sound ends in).
TEST(Loudness, MeasuresTheActivePartOnly) {
  const float plain = engine::Loudness(Sine(440, 0.5f, 0.3f), kRate);
  EXPECT_NEAR(engine::Loudness(Sine(440, 0.5f, 0.3f, 1.0f), kRate), plain, 0.2);
  std::vector<float> tail = Sine(440, 0.5f, 0.3f);
  const std::vector<float> faint = Sine(440, 0.005f, 2);  // 40 dB down
  tail.insert(tail.end(), faint.begin(), faint.end());
  EXPECT_NEAR(engine::Loudness(tail, kRate), plain, 0.2);
}

// Whatever a clip's parameters, it comes out at its level, the default or
// its own.
TEST(Synth, BringsEverySoundToItsLevel) {
  struct Case {
    const char* source;
    std::map<std::string, float> params;
    float level;
  };
  const Case cases[] = {
      {"synth:pop", {}, engine::kEffectsLoudness},
      {"synth:boom", {}, engine::kEffectsLoudness},
      {"synth:chime",
       {{"notes", 3}, {"note0", 0}, {"note1", 4}, {"note2", 7}, {"noteLength", 0.1f}},
       engine::kEffectsLoudness},
      {"synth:splash", {{"grains", 80}}, engine::kEffectsLoudness},
      {"synth:thud", {{"loudness", -12}}, -12},
      {"synth:music", {{"bpm", 120}, {"chords", 2}, {"chord0", 1}, {"chord1", 5}}, engine::kMusicLoudness},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const auto s = engine::Synthesize(engine::SynthParamsFor({"clip", c.source, c.params, {}}), kRate);
    EXPECT_NEAR(engine::Loudness(s, kRate), c.level, 0.2);
  }
}

// A loop of two bars at 120 bpm lasts 4 s, and a chord held to the very end
// of the loop runs on over its start: the step across the seam is no larger
// than the steps inside the loop.
TEST(Synth, MusicLoopsEndWhereTheyStart) {
  AssetDesc song{"song",
                 "synth:music",
                 {{"bpm", 120},
                  {"chords", 2},
                  {"chord0", 1},
                  {"chord1", 4},
                  {"pad", 1},
                  {"drums", 0},
                  {"notes", 16},
                  {"note0", 0},
                  {"note15", 12}},
                 {}};
  const engine::SynthParams p = engine::SynthParamsFor(song);
  EXPECT_FLOAT_EQ(engine::SynthDuration(p), 4);
  const auto s = engine::Synthesize(p, kRate);
  ASSERT_EQ(s.size(), static_cast<std::size_t>(4 * kRate));
  int largest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.front() - s.back()), largest);
  EXPECT_GT(std::abs(s.back()), 300) << "the held chord still sounds at the loop's end";
  EXPECT_EQ(engine::Synthesize(p, kRate), s);
}

}  // namespace
