#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_system.h"
#include "platform/audio.h"
#include "platform/tween.h"

namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : tweens(runtime.AddModule<engine::TweenSystem>()), audio(runtime.AddModule<engine::AudioSystem>()) {
    AssetRegistry::Get().Clear();
    pop = AssetRegistry::Get().AddClip({"pop", "synth:pop", {}, {}});
    thud = AssetRegistry::Get().AddClip({"thud", "synth:thud", {{"duration", 0.5f}}, {}});
    music = AssetRegistry::Get().AddClip({"music", "synth:music", {}, {}});
    object = &SceneManager::ActiveScene().CreateObject("player");
  }
  ~AudioTest() override { AssetRegistry::Get().Clear(); }

  engine::RecordingAudioDriver& Recorder() { return *audio.Recorder(); }

  // Declared first: the two references below are bound to modules added to it, so it must be built
  // before them.
  engine::Runtime runtime;
  engine::TweenSystem& tweens;
  engine::AudioSystem& audio;
  ClipRef pop, thud, music;
  SceneObject* object;
};

TEST_F(AudioTest, OneShotsOverlapAndAreRecorded) {
  AudioSource& effects = object->AddComponent<AudioSource>();
  runtime.RunFrames(3);
  effects.PlayOneShot(thud);
  effects.PlayOneShot(pop, 0.5f);  // same frame: both play
  runtime.RunFrame();
  effects.PlayOneShot(thud);  // while the first thud still plays
  ASSERT_EQ(Recorder().Records().size(), 3u);
  const auto& r = Recorder().Records();
  EXPECT_EQ(r[0].clip, "thud");
  EXPECT_EQ(r[1].clip, "pop");
  EXPECT_EQ(r[0].sourceName, "player");
  EXPECT_EQ(r[0].frame, r[1].frame);
  EXPECT_EQ(r[2].frame, r[0].frame + 1);
  EXPECT_FLOAT_EQ(r[1].gain, 0.5f);
  EXPECT_EQ(audio.Voices().size(), 3u);  // nothing was cut

  // Each ends on its own after its length (the thud is 0.5 s).
  runtime.RunForSeconds(0.3f);
  EXPECT_EQ(audio.Voices().size(), 2u);  // the pop (0.09 s) is over
  runtime.RunForSeconds(0.4f);
  EXPECT_TRUE(audio.Voices().empty());
}

// Playing an invalid clip or playing on an inactive object leaves no record at all. Deactivation
// ends the looping clip and the one-shot together, which is why both are started before it.
TEST_F(AudioTest, InactiveSourceOrInvalidClipPlaysNothingAndDeactivationStops) {
  AudioSource& s = object->AddComponent<AudioSource>();
  s.PlayOneShot(ClipRef{});
  object->SetActive(false);
  s.PlayOneShot(pop);
  EXPECT_TRUE(Recorder().Records().empty());
  object->SetActive(true);
  s.SetClip(music);
  s.SetLoop(true);
  s.Play();
  s.PlayOneShot(thud);
  EXPECT_TRUE(s.IsPlaying());
  object->SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(audio.Voices().empty());
}

TEST(MixerLevels, DecibelsToGain) {
  struct Case {
    float db, gain;
  };
  const Case cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-59.9f, 0.0010116f},
                        {-60, 0}, {-80, 0},         {NAN, 0},    {6.0206f, 2}};
  for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-5f) << c.db;
}

TEST_F(AudioTest, MixerGroupSetsTheLevelOfPlayingSounds) {
  AudioSource& musicSource = object->AddComponent<AudioSource>();
  musicSource.SetMixerGroup("MusicaVol");
  AudioSource& other = SceneManager::ActiveScene().CreateObject("fx").AddComponent<AudioSource>();
  other.SetMixerGroup("SonidosEfectos");

  float db = 1;
  // The form with an output argument tells a level that was never set from one set to 0; the short
  // form reads both as 0 dB.
  EXPECT_FALSE(AudioMixer::Main().GetFloat("MusicaVol", db));
  EXPECT_FLOAT_EQ(AudioMixer::Main().GetFloat("MusicaVol"), 0);  // never set: full level
  musicSource.SetClip(music);
  musicSource.SetLoop(true);
  musicSource.Play();
  other.PlayOneShot(thud);
  // Records are in the order of the play calls, so the music comes first.
  engine::VoiceId musicVoice = Recorder().Records()[0].voice;
  engine::VoiceId fxVoice = Recorder().Records()[1].voice;
  EXPECT_FLOAT_EQ(Recorder().GainOf(musicVoice), 1);

  EXPECT_TRUE(AudioMixer::Main().SetFloat("MusicaVol", -20));
  // The voice's gain is read after a frame has run, when the new level has reached the driver.
  runtime.RunFrame();
  EXPECT_NEAR(Recorder().GainOf(musicVoice), 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(Recorder().GainOf(fxVoice), 1);  // another group is untouched
  AudioMixer::Main().SetFloat("MusicaVol", -60);
  runtime.RunFrame();
  EXPECT_EQ(Recorder().GainOf(musicVoice), 0);
  EXPECT_TRUE(musicSource.IsPlaying());  // silent, not stopped
  ASSERT_TRUE(AudioMixer::Main().GetFloat("MusicaVol", db));
  EXPECT_FLOAT_EQ(db, -60);
}

TEST_F(AudioTest, MusicVolumeFadesThroughATween) {
  AudioSource& musicSource = object->AddComponent<AudioSource>();
  musicSource.SetClip(music);
  musicSource.SetLoop(true);
  musicSource.SetPlayOnAwake(true);
  // The source was already active when play-on-awake was set, so it is switched off and on to be
  // activated again. Exactly one record shows that it started once.
  musicSource.SetEnabled(false);
  musicSource.SetEnabled(true);  // activation starts it
  ASSERT_EQ(Recorder().Records().size(), 1u);
  engine::VoiceId voice = Recorder().Records()[0].voice;
  EXPECT_TRUE(Recorder().Records()[0].loop);

  Tween::Volume(musicSource, 0.3f, 0.5f).SetEase(Ease::kLinear);
  runtime.RunForSeconds(0.25f);
  // Halfway from 1 to 0.3 is 0.65; the wide bounds leave room for how the frames divide the time.
  float halfway = Recorder().GainOf(voice);
  EXPECT_LT(halfway, 0.9f);
  EXPECT_GT(halfway, 0.4f);
  runtime.RunForSeconds(0.5f);
  EXPECT_FLOAT_EQ(Recorder().GainOf(voice), 0.3f);
  EXPECT_FLOAT_EQ(musicSource.Volume(), 0.3f);
  // A loop keeps playing long after its clip's length.
  runtime.RunForSeconds(5);
  EXPECT_TRUE(musicSource.IsPlaying());
}

TEST(Synth, PresetsParametersAndWavEncoding) {
  AssetDesc pop{"pop", "synth:pop", {}, {}};
  engine::SynthParams p = engine::SynthParamsFor(pop);
  auto a = engine::Synthesize(p, 8000);
  EXPECT_EQ(a, engine::Synthesize(p, 8000));  // the same every time
  EXPECT_EQ(a.size(), static_cast<std::size_t>(std::lround(p.duration * 8000)));
  bool audible = false;
  for (std::int16_t s : a) audible |= std::abs(s) > 1000;
  EXPECT_TRUE(audible);

  AssetDesc tune{
      "tune", "synth:music", {{"notes", 3}, {"note0", 0}, {"note1", -99}, {"note2", 12}, {"noteLength", 0.5f}}, {}};
  p = engine::SynthParamsFor(tune);
  EXPECT_FLOAT_EQ(engine::SynthDuration(p), 1.5f);
  auto t = engine::Synthesize(p, 1000);
  ASSERT_EQ(t.size(), 1500u);
  for (std::size_t i = 500; i < 1000; ++i) ASSERT_EQ(t[i], 0) << i;  // the rest is silent

  auto wav = engine::EncodeWav({1, -2}, 22050);
  ASSERT_EQ(wav.size(), 48u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(wav[4], 40);                     // RIFF size = 36 + data
  EXPECT_EQ(wav[24] | wav[25] << 8, 22050);  // sample rate
  EXPECT_EQ(wav[40], 4);                     // data bytes
  EXPECT_EQ(wav[44], 1);
  EXPECT_EQ(wav[46], 0xFE);  // -2 little-endian
  EXPECT_EQ(wav[47], 0xFF);
}

}  // namespace
