// The worker that makes synthesised clips ahead of their first play.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/clip_prefetch.h"
#include "engine/audio/synth.h"
#include "platform/assets.h"

namespace {

// Used for the worker and for the expected samples alike; two different rates would give different
// sample counts.
constexpr int kRate = 44100;

class ClipPrefetchTest : public ::testing::Test {
 protected:
  void SetUp() override { AssetRegistry::Get().Clear(); }
  void TearDown() override { AssetRegistry::Get().Clear(); }

  // Adding a name again replaces that clip and keeps its id, which the second test relies on.
  static ClipRef Clip(const char* name, const char* source, float duration) {
    return AssetRegistry::Get().AddClip({name, source, {{"duration", duration}, {"frequency", 330}}, {}});
  }

  // Takes a clip's samples, waiting for the worker to make them (without
  // threads, Step makes them, as the frames do).
  static std::optional<std::vector<std::int16_t>> TakeMade(engine::ClipPrefetch& prefetch, ClipRef clip) {
    for (int i = 0; i < 500; ++i) {
      prefetch.Step(0.01);
      if (auto samples = prefetch.Take(AssetRegistry::Get(), clip.id)) return samples;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }
};

TEST_F(ClipPrefetchTest, MakesEachSynthesisedClipOnceAsTheCallerWouldHave) {
  const ClipRef shortOne = Clip("corto", "synth:pop", 0.05f);
  const ClipRef file = Clip("fichero", "sounds/nada.wav", 1);
  const ClipRef longOne = Clip("largo", "synth:chime", 0.6f);
  engine::ClipPrefetch prefetch(kRate);
  prefetch.Begin(AssetRegistry::Get());
  // The long clip is asked for first although it was added last, so taking does not depend on the
  // order of adding.
  for (ClipRef clip : {longOne, shortOne}) {
    const auto made = TakeMade(prefetch, clip);
    ASSERT_TRUE(made.has_value());
    // Compared sample by sample with a direct synthesis of the same description.
    EXPECT_EQ(*made, engine::Synthesize(engine::SynthParamsFor(AssetRegistry::Get().Describe(clip)), kRate));
    EXPECT_FALSE(prefetch.Take(AssetRegistry::Get(), clip.id).has_value()) << "handed over twice";
  }
  EXPECT_FALSE(prefetch.Take(AssetRegistry::Get(), file.id).has_value()) << "a file's clip is loaded, not made";
}

TEST_F(ClipPrefetchTest, AClipChangedAfterTheStartIsNotHandedOver) {
  const ClipRef clip = Clip("tono", "synth:pop", 0.05f);
  engine::ClipPrefetch prefetch(kRate);
  prefetch.Begin(AssetRegistry::Get());
  Clip("tono", "synth:pop", 0.3f);  // the same name: replaced in place
  // Gives the worker time to finish, so that an empty result is less likely to mean only that
  // nothing was made yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(prefetch.Take(AssetRegistry::Get(), clip.id).has_value());
}

}  // namespace
