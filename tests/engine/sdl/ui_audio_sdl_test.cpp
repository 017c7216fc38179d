/*
 * Checks glyph rendering through the font source, then sound playback through the audio system
 * with an SDL driver on a device that needs no hardware.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/audio_sdl_driver.h"
#include "engine/sdl/ui_ttf_glyphs.h"
#include "platform/audio.h"

namespace {

TEST(TtfGlyphs, DefaultFontMakesLettersAndSpaces) {
  auto glyphs = engine::MakeTtfGlyphSource();
  ASSERT_NE(glyphs, nullptr);
  engine::FontMetrics m = glyphs->Metrics(32);
  EXPECT_GT(m.ascent, 0);
  EXPECT_GE(m.lineSkip, m.height);
  engine::GlyphBitmap a;
  ASSERT_TRUE(glyphs->Render(U'A', 32, a));
  EXPECT_GT(a.width, 0);
  // Four bytes per pixel with no padding between rows: a 10 x 12 glyph must hold 480 bytes.
  EXPECT_EQ(a.rgba.size(), static_cast<std::size_t>(a.width * a.height * 4));
  int opaque = 0;
  // Alpha is each pixel's fourth byte, hence the start at 3 and the step of 4.
  for (std::size_t i = 3; i < a.rgba.size(); i += 4) opaque += a.rgba[i] > 128;
  EXPECT_GT(opaque, 20);
  engine::GlyphBitmap space;
  ASSERT_TRUE(glyphs->Render(U' ', 32, space));
  EXPECT_GT(space.advance, 0);
  // A font path that cannot be opened yields null, not the default font.
  EXPECT_EQ(engine::MakeTtfGlyphSource("/nonexistent/font.ttf"), nullptr);
}

TEST(SdlAudio, OverlappingSoundsPlayOnTheDummyDevice) {
  // Set before the driver is made, since SDL reads it when audio starts; the final 0 keeps a value
  // already in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Runtime runtime;
  auto& audio = runtime.AddModule<engine::AudioSystem>();
  auto driver = engine::MakeSdlAudioDriver(TIRACHINAS_CONTENT_DIR);
  ASSERT_NE(driver, nullptr);
  audio.SetDriver(std::move(driver));
  AssetRegistry::Get().Clear();
  ClipRef boom = AssetRegistry::Get().AddClip({"boom", "synth:boom", {}, {}});
  ClipRef missing = AssetRegistry::Get().AddClip({"missing", "no/such/file.wav", {}, {}});
  AudioSource& source = SceneManager::ActiveScene().CreateObject("fx").AddComponent<AudioSource>();
  // More sounds at once than the channels first allocated: none is refused.
  for (int i = 0; i < 40; ++i) source.PlayOneShot(boom);
  // Capture starts after the 40 good sounds, so the text checked comes from the missing clip's
  // play.
  testing::internal::CaptureStderr();
  source.PlayOneShot(missing);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no/such/file.wav"), std::string::npos);
  runtime.RunFrame();
  int playing = 0;
  for (const auto& v : audio.Voices()) playing += audio.Driver().IsPlaying(v.id);
  // Of 41 plays requested, the one without a file must not count as playing.
  EXPECT_EQ(playing, 40);
  AssetRegistry::Get().Clear();
}

}  // namespace
