// The synthesiser's meter and its last step: how loud a sound is, and
// bringing it to the level asked for without clipping.
#include <algorithm>
#include <cmath>

#include "engine/audio/synth_parts.h"

namespace engine {
namespace {

// A biquad section in direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Process(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K-weighting of loudness meters at any sample rate:
// a high shelf of +4 dB above about 1.7 kHz (the head's own boost), then a
// high-pass at about 38 Hz (what small speakers and ears barely hear).
// A stage whose corner lies above what the sample rate can hold is left
// out.
std::vector<double> KWeighted(const std::vector<float>& in, int sampleRate) {
  const double pi = 3.14159265358979323846, fs = sampleRate;
  const double shelfCorner = 1681.974450955533, highPassCorner = 38.13547087602444;
  double k = std::tan(pi * std::min(shelfCorner, 0.45 * fs) / fs), q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  if (shelfCorner >= 0.45 * fs) shelf = Biquad{1, 0, 0, 0, 0};
  k = std::tan(pi * std::min(highPassCorner, 0.45 * fs) / fs);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  std::vector<double> out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = highPass.Process(shelf.Process(in[i]));
  return out;
}

}  // namespace

float Loudness(const std::vector<float>& samples, int sampleRate) {
  const std::vector<double> w = KWeighted(samples, sampleRate);
  const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate / 100));
  std::vector<double> power;
  for (std::size_t start = 0; start < w.size(); start += window) {
    const std::size_t end = std::min(w.size(), start + window);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += w[i] * w[i];
    power.push_back(sum / static_cast<double>(end - start));
  }
  const double loudest = power.empty() ? 0 : *std::max_element(power.begin(), power.end());
  if (loudest <= 1e-10) return -100;
  double sum = 0;
  int active = 0;
  for (double p : power)
    if (p >= loudest * 1e-3) {  // within 30 dB
      sum += p;
      ++active;
    }
  return static_cast<float>(10 * std::log10(sum / active));
}

float Loudness(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::vector<float> f(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32767.f;
  return Loudness(f, sampleRate);
}

namespace synth {

namespace {

// Above the knee, peaks bend toward full scale instead of being cut: a
// sound stays smooth however hard it is pushed.
constexpr float kKnee = 0.8f;
float Bend(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  const float over = (a - kKnee) / (1 - kKnee);
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(over), x);
}

}  // namespace

std::vector<std::int16_t> Finish(Buffer samples, float loudness, int sampleRate) {
  std::vector<std::int16_t> out(samples.size());
  const float measured = Loudness(samples, sampleRate);
  if (measured > -99) {
    // Bending the peaks takes a little level away from a spiky sound:
    // measure again and make up for it, twice at most.
    float gain = std::pow(10.f, (loudness - measured) / 20);
    Buffer shaped(samples.size());
    for (int pass = 0; pass < 3; ++pass) {
      for (std::size_t i = 0; i < samples.size(); ++i) shaped[i] = Bend(samples[i] * gain);
      const float now = Loudness(shaped, sampleRate);
      if (std::fabs(now - loudness) < 0.05f) break;
      gain *= std::pow(10.f, (loudness - now) / 20);
    }
    samples.swap(shaped);
  }
  for (std::size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
  return out;
}

}  // namespace synth
}  // namespace engine
