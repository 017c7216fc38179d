// tirachinas-sounds: synthesises the content's clips as the game does at
// start, prints what each measures, and writes them as WAV files to listen
// to or to look at with other tools.
//
//   tirachinas-sounds [--content DIR] [--out DIR] [NAME...]
//
// One line a clip: name, seconds, loudness (dB of full scale, as the
// synthesiser measures it), peak (dB of full scale), the centre of its
// spectrum (Hz, where half the sound's energy lies below), and for a loop
// the step across its seam against the largest step inside it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "content/content_loader.h"
#include "engine/audio/synth.h"
#include "platform/assets.h"

namespace {

constexpr int kRate = 44100;

double Db(double v) { return v > 0 ? 20 * std::log10(v) : -100; }

// The frequency below which half the energy lies, from the rate at which
// the signal crosses zero weighted by its loudness: cheap, and enough to
// tell a thud from a chime.
double SpectrumCentre(const std::vector<std::int16_t>& s) {
  const std::size_t window = 1024;
  double weighted = 0, total = 0;
  for (std::size_t start = 0; start + window <= s.size(); start += window) {
    double energy = 0;
    int crossings = 0;
    for (std::size_t i = start; i < start + window; ++i) {
      energy += static_cast<double>(s[i]) * s[i];
      if (i > start && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    }
    weighted += energy * crossings * kRate / (2.0 * window);
    total += energy;
  }
  return total > 0 ? weighted / total : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl("tirachinas-sounds", "The content's synthesised clips, measured and written as WAV files.");
  std::string contentDir = TIRACHINAS_CONTENT_DIR, outDir;
  std::vector<std::string> names;
  cl.Folder("--content", contentDir, "Content folder (default: the source tree's content/)");
  cl.DataFolder("--out", outDir, "Folder to write NAME.wav files into (made if missing)");
  cl.Words("names", names, "Clips to make (default: every synthesised clip)");
  if (auto code = cl.Parse(argc, argv)) return *code;

  AssetRegistry& assets = AssetRegistry::Get();
  if (std::string error = LoadAssetManifest(contentDir, assets); !error.empty()) {
    std::fprintf(stderr, "tirachinas-sounds: %s\n", error.c_str());
    return 1;
  }
  if (names.empty()) {
    for (std::size_t i = 0; i < assets.ClipCount(); ++i) {
      const AssetDesc& d = assets.Describe(ClipRef{static_cast<std::int32_t>(i)});
      if (engine::IsSynthSource(d.source)) names.push_back(d.name);
    }
  }
  // Every name is checked before the first clip is made: a wrong one is a
  // wrong argument, refused as any other.
  for (const std::string& name : names) {
    const ClipRef clip = assets.Clip(name);
    if (!clip || !engine::IsSynthSource(assets.Describe(clip).source)) {
      const std::string takes = "the names of synthesised clips of " + contentDir + "/assets.json";
      std::fprintf(stderr, "tirachinas-sounds: %s\n", CommandLine::Refusal("names", takes, name).c_str());
      return 2;
    }
  }
  if (!outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
      std::fprintf(stderr, "tirachinas-sounds: --out %s: %s\n", outDir.c_str(), ec.message().c_str());
      return 1;
    }
  }
  std::printf("%-32s %8s %9s %8s %9s %s\n", "clip", "seconds", "loudness", "peak", "centre Hz", "seam");
  for (const std::string& name : names) {
    const ClipRef clip = assets.Clip(name);
    const engine::SynthParams p = engine::SynthParamsFor(assets.Describe(clip));
    const std::vector<std::int16_t> s = engine::Synthesize(p, kRate);
    int peak = 0, largestStep = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(s[i])));
      if (i > 0) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    std::string seam;
    if (p.bpm > 0 && !s.empty())
      seam = std::to_string(std::abs(s.front() - s.back())) + " / " + std::to_string(largestStep);
    std::printf("%-32s %8.3f %9.2f %8.2f %9.0f %s\n", name.c_str(), static_cast<double>(s.size()) / kRate,
                static_cast<double>(engine::Loudness(s, kRate)), Db(peak / 32767.0), SpectrumCentre(s), seam.c_str());
    if (!outDir.empty()) {
      const std::vector<std::uint8_t> wav = engine::EncodeWav(s, kRate);
      const std::string path = outDir + "/" + name + ".wav";
      std::ofstream f(path, std::ios::binary);
      f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
      if (!f) {
        std::fprintf(stderr, "tirachinas-sounds: %s: cannot be written\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
