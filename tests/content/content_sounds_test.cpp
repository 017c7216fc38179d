// The authored sounds as the game makes them at start: every sound number
// of the audio player exists, every one-shot comes out at the one level of
// effects, no sound is clipped, and the two music loops run on without a
// seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/content_loader.h"
#include "engine/audio/synth.h"
#include "platform/assets.h"

namespace {

constexpr int kRate = 44100;

class ContentSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    ASSERT_EQ(LoadAssetManifest(TIRACHINAS_CONTENT_DIR, AssetRegistry::Get()), "");
  }
  void TearDown() override { AssetRegistry::Get().Clear(); }

  static std::vector<std::int16_t> Make(const std::string& name) {
    const ClipRef clip = AssetRegistry::Get().Clip(name);
    EXPECT_TRUE(clip) << name;
    if (!clip) return {};
    return engine::Synthesize(engine::SynthParamsFor(AssetRegistry::Get().Describe(clip)), kRate);
  }
};

// The numbers the game plays (interface 0 to 7, game 0 to 23, character 0),
// each as a clip of its own.
TEST_F(ContentSounds, EverySoundNumberHasItsClip) {
  std::vector<std::string> prefixes;
  for (int n = 0; n <= 7; ++n) prefixes.push_back("ui_" + std::to_string(n) + "_");
  for (int n = 0; n <= 23; ++n) prefixes.push_back((n < 10 ? "efecto_0" : "efecto_") + std::to_string(n) + "_");
  prefixes.push_back("personaje_0_");
  const AssetRegistry& a = AssetRegistry::Get();
  for (const std::string& prefix : prefixes) {
    int found = 0;
    for (std::size_t i = 0; i < a.ClipCount(); ++i)
      found += a.Describe(ClipRef{static_cast<std::int32_t>(i)}).name.rfind(prefix, 0) == 0;
    EXPECT_EQ(found, 1) << prefix;
  }
}

TEST_F(ContentSounds, OneShotsShareOneLevelAndNoneIsClipped) {
  const AssetRegistry& a = AssetRegistry::Get();
  int oneShots = 0;
  for (std::size_t i = 0; i < a.ClipCount(); ++i) {
    const AssetDesc& d = a.Describe(ClipRef{static_cast<std::int32_t>(i)});
    if (!engine::IsSynthSource(d.source)) continue;
    SCOPED_TRACE(d.name);
    const auto s = Make(d.name);
    ASSERT_FALSE(s.empty());
    const bool music = d.name.rfind("musica_", 0) == 0;
    EXPECT_NEAR(engine::Loudness(s, kRate), music ? engine::kMusicLoudness : engine::kEffectsLoudness, 0.5);
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, 31000) << "peaks within 0.5 dB of full scale";
    oneShots += !music;
  }
  EXPECT_GE(oneShots, 33);
}

// Across the loop point the samples step no further than they do inside the
// loop (99.9 % of the steps inside are at least as large), and the loop
// fades neither to silence before its end nor from it after its start
// (its first and last tenth of a second within 20 dB of the whole).
TEST_F(ContentSounds, MusicLoopsHaveNoSeam) {
  for (const char* name : {"musica_menu", "musica_partida"}) {
    SCOPED_TRACE(name);
    const auto s = Make(name);
    ASSERT_GT(s.size(), static_cast<std::size_t>(kRate));
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    const int typical = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(s.front() - s.back()), typical);

    auto rms = [&](std::size_t from, std::size_t count) {
      double sum = 0;
      for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
      return std::sqrt(sum / static_cast<double>(count));
    };
    const double whole = rms(0, s.size());
    const std::size_t edge = kRate / 10;
    EXPECT_GT(rms(0, edge), whole * 0.1) << "fades in";
    EXPECT_GT(rms(s.size() - edge, edge), whole * 0.1) << "fades out";
  }
}

}  // namespace
