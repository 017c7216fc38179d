#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_runtime.h"
#include "menu/audio_manager.h"
#include "menu/audio_manager_so.h"
#include "menu/templates/audio_manager_template.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace flight_test {
namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    Files::SetPersistentDataPath(::testing::TempDir() + "/audio_manager_test_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* key : {"Musica", "Sonidos"}) Settings::DeleteKey(key);
    rt_ = engine::MakeHeadlessRuntime();
    auto clip = [](const char* name) { AssetRegistry::Get().AddClip({name, "synth:pop", {}, {}}); };
    for (const char* n : {"ui_0_a", "ui_1_b", "efecto_00_c", "efecto_04_d", "efecto_23_e", "personaje_0_f",
                          "musica_partida", "efecto_x_no", "otro_3_no"})
      clip(n);
    so_ = AudioManagerSOFromAssets();
  }
  void TearDown() override {
    rt_.runtime.reset();
    AudioManager::audioManager = nullptr;
    for (const char* key : {"Musica", "Sonidos"}) Settings::DeleteKey(key);
    AssetRegistry::Get().Clear();
  }

  std::vector<std::string> ClipsPlayed() const {
    std::vector<std::string> out;
    for (const engine::SoundRecord& s : rt_.Sounds())
      if (s.clip != "musica_partida") out.push_back(s.clip);
    return out;
  }

  AudioManagerSO so_;
  engine::HeadlessRuntime rt_;
};

TEST_F(AudioManagerTest, ClipListsByTheNumberInTheirNames) {
  const AssetRegistry& a = AssetRegistry::Get();
  ASSERT_EQ(so_.audios.size(), 2u);
  EXPECT_EQ(so_.audios[1], a.Clip("ui_1_b"));
  ASSERT_EQ(so_.audiosEfectos.size(), 24u);
  EXPECT_EQ(so_.audiosEfectos[0], a.Clip("efecto_00_c"));
  EXPECT_EQ(so_.audiosEfectos[4], a.Clip("efecto_04_d"));
  EXPECT_EQ(so_.audiosEfectos[23], a.Clip("efecto_23_e"));
  EXPECT_FALSE(so_.audiosEfectos[5].IsValid());  // a gap plays nothing
  ASSERT_EQ(so_.audiosEfectosPersonajes.size(), 1u);
  EXPECT_EQ(so_.audiosEfectosPersonajes[0], a.Clip("personaje_0_f"));
}

TEST_F(AudioManagerTest, FirstInstanceKeptAndEveryInstanceAppliesStoredLevels) {
  Settings::SetFloat("Musica", -20);
  Settings::SetFloat("Sonidos", -60);
  ObjectTemplate tmpl = AudioManagerTemplate(&so_);
  SceneObject& first = tmpl.Instantiate();
  ASSERT_EQ(AudioManager::audioManager, first.GetComponent<AudioManager>());
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("MusicaVol"), -20);
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("SonidosEfectos"), -60);

  Settings::SetFloat("Musica", -5);
  SceneObject& second = tmpl.Instantiate();
  EXPECT_EQ(AudioManager::audioManager, first.GetComponent<AudioManager>());
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("MusicaVol"), -5);
  EXPECT_TRUE(second.IsDestroyed());
  rt_->RunFrame();
  EXPECT_EQ(AudioManager::audioManager, first.GetComponent<AudioManager>());
  EXPECT_FALSE(first.IsDestroyed());
}

TEST_F(AudioManagerTest, SoundsByNumberOverlap) {
  SceneObject& obj = AudioManagerTemplate(&so_).Instantiate();
  AudioManager& audio = *obj.GetComponent<AudioManager>();
  audio.AudioEfectos(4);
  audio.AudioEfectos(23);
  audio.AudiosUI(1);
  audio.AudioEfectosPersonajes(0);
  rt_->RunFrame();
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{"efecto_04_d", "efecto_23_e", "ui_1_b", "personaje_0_f"}));
  for (const engine::SoundRecord& s : rt_.Sounds()) {
    if (s.clip != "musica_partida") {
      EXPECT_EQ(s.source, audio.audioEfectos);
    }
  }
}

TEST_F(AudioManagerTest, MusicPlaysTheLoopAskedForOnItsOwnSource) {
  SceneObject& obj = AudioManagerTemplate(&so_).Instantiate();
  AudioManager& audio = *obj.GetComponent<AudioManager>();
  ASSERT_NE(audio.musicaFondo, nullptr);
  EXPECT_NE(audio.musicaFondo, audio.audioEfectos);
  EXPECT_FALSE(audio.musicaFondo->IsPlaying());

  const ClipRef loop = AssetRegistry::Get().Clip("musica_partida");
  audio.PlayMusic(loop);
  rt_->RunFrame();
  EXPECT_TRUE(audio.musicaFondo->IsPlaying());
  EXPECT_EQ(audio.musicaFondo->Clip(), loop);
  EXPECT_TRUE(audio.musicaFondo->Loop());
  // Asking again for the loop that plays does not start it over.
  const std::size_t sounds = rt_.Sounds().size();
  audio.PlayMusic(loop);
  rt_->RunFrame();
  EXPECT_EQ(rt_.Sounds().size(), sounds);
  // Another loop takes its place.
  const ClipRef other = AssetRegistry::Get().Clip("ui_0_a");
  audio.PlayMusic(other);
  rt_->RunFrame();
  EXPECT_EQ(audio.musicaFondo->Clip(), other);
  EXPECT_TRUE(audio.musicaFondo->IsPlaying());
}

}  // namespace
}  // namespace flight_test
