// The menu's volume settings and music: the sliders in decibels with -60 as
// the muted position, the stored levels applied at every start, and the
// loop of each scene.
#include <gtest/gtest.h>

#include "menu/audio_manager.h"
#include "menu_fixture.h"
#include "platform/audio.h"
#include "platform/settings.h"

namespace {

class MenuAudioTest : public MenuTest {
 protected:
  // Icons of our own, so that "on" and "off" differ whatever the content
  // draws.
  static void Icons(LoadedGame& g) {
    const AssetRegistry& a = AssetRegistry::Get();
    g.audioManagerSO.spritesBotonesAudio = {a.Sprite("moneda"), a.Sprite("diamante"), a.Sprite("estrella"),
                                            a.Sprite("estrella_vacia")};
  }
  void StartWithIcons() { Start(true, Icons); }

  // A tap on the slider at the place of `decibels`.
  void Slide(const char* name, float decibels) {
    Slider& s = *Find(name)->GetComponent<Slider>();
    const auto corners = s.Object().GetComponent<RectTransform>()->ScreenCorners();
    const float t = (decibels - s.MinValue()) / (s.MaxValue() - s.MinValue());
    const Vec2 at{corners[0].x + t * (corners[2].x - corners[0].x), (corners[0].y + corners[2].y) / 2};
    headless_.Script().Tap(Time::FrameCount() + 1, 0, at);
    headless_->RunFrames(3);
  }
  const std::array<SpriteRef, 4>& IconSprites() const { return game_->audioManagerSO.spritesBotonesAudio; }
};

TEST_F(MenuAudioTest, AFirstStartPlaysBothAtZeroDecibels) {
  StartWithIcons();
  EXPECT_FLOAT_EQ(Menu().sliderMusica->Value(), 0);
  EXPECT_FLOAT_EQ(Menu().sliderSonidos->Value(), 0);
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("MusicaVol"), 0);
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("SonidosEfectos"), 0);
  EXPECT_EQ(Menu().imageMusica->Sprite(), IconSprites()[0]);
  EXPECT_EQ(Menu().imageSonido->Sprite(), IconSprites()[2]);
}

TEST_F(MenuAudioTest, TheSlidersSetTheMixerStoreTheLevelAndShowTheMutedIcon) {
  StartWithIcons();
  Tap("MusicaYSonido");
  Slide("SliderMusica", -60);
  EXPECT_FLOAT_EQ(Menu().sliderMusica->Value(), -60);
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("MusicaVol"), -60);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Musica"), -60);
  EXPECT_EQ(Menu().imageMusica->Sprite(), IconSprites()[1]);
  Slide("SliderMusica", -59);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Musica"), -59);
  EXPECT_EQ(Menu().imageMusica->Sprite(), IconSprites()[0]);

  Slide("SliderSonidos", -60);
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("SonidosEfectos"), -60);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Sonidos"), -60);
  EXPECT_EQ(Menu().imageSonido->Sprite(), IconSprites()[3]);
  Slide("SliderSonidos", -21);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Sonidos"), -21);
  EXPECT_EQ(Menu().imageSonido->Sprite(), IconSprites()[2]);
  // The music slider kept its place.
  EXPECT_FLOAT_EQ(Settings::GetFloat("Musica"), -59);
}

TEST_F(MenuAudioTest, ARestartAppliesTheStoredLevelsBeforeAnySound) {
  StartWithIcons();
  Tap("MusicaYSonido");
  Slide("SliderMusica", -60);
  Slide("SliderSonidos", -30);
  AudioMixer::Main().SetFloat("MusicaVol", 0);
  AudioMixer::Main().SetFloat("SonidosEfectos", 0);

  headless_.runtime.reset();
  game_.reset();
  Start(false, Icons);
  // The start scene's audio player has applied them as it was made.
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("MusicaVol"), -60);
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("SonidosEfectos"), -30);
  EXPECT_TRUE(headless_.Sounds().empty());
  ASSERT_TRUE(RunUntilScene(kMenuSceneName));
  EXPECT_FLOAT_EQ(Menu().sliderMusica->Value(), -60);
  EXPECT_FLOAT_EQ(Menu().sliderSonidos->Value(), -30);
  EXPECT_EQ(Menu().imageMusica->Sprite(), IconSprites()[1]);
  EXPECT_EQ(Menu().imageSonido->Sprite(), IconSprites()[2]);
}

TEST_F(MenuAudioTest, TheMenuAndTheMatchPlayTheirOwnLoops) {
  Start();
  const AudioSource& music = *AudioManager::audioManager->musicaFondo;
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Clip(), AssetRegistry::Get().Clip("musica_menu"));
  Tap("Mapa1");
  Tap("BotonNivel1");
  ASSERT_TRUE(RunUntilScene(kMatchSceneName));
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Clip(), AssetRegistry::Get().Clip("musica_partida"));
}

TEST_F(MenuAudioTest, MenuControlsPlayTheirSounds) {
  Start();
  auto played = [&](const char* clip) {
    int n = 0;
    for (const engine::SoundRecord& s : headless_.Sounds()) n += s.clip == clip;
    return n;
  };
  Tap("Mapa1");
  EXPECT_EQ(played("ui_1_boton"), 1);  // a map opened
  Tap("VolverMapas");
  Tap("BotonCartas");
  EXPECT_EQ(played("ui_6_control"), 2);  // the menu's own controls
}

}  // namespace
