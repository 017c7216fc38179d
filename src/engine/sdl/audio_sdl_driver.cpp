#include "engine/sdl/audio_sdl_driver.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <alsa/asoundlib.h>
#endif

#include <cstdio>
#include <map>

#include "engine/audio/clip_prefetch.h"
#include "engine/audio/synth.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kFirstChannels = 32;

// While SDL looks for a sound device, libasound prints each failed step of
// its configuration ("ALSA lib confmisc.c:855:(parse_card) cannot find card
// '0'" and seven more on a machine with no sound card) before SDL reports
// the failure, which we tell in one line of our own. So its messages are
// dropped while the device opens, and go back to its default printer after.
// SDL loads the same libasound that we link, so the handler is the one it
// reports through. A browser has no ALSA: nothing to hush there.
#ifndef __EMSCRIPTEN__
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

struct AlsaMessagesDropped {
#ifndef __EMSCRIPTEN__
  AlsaMessagesDropped() { snd_lib_error_set_handler(DropAlsaMessage); }
  ~AlsaMessagesDropped() { snd_lib_error_set_handler(nullptr); }
#else
  AlsaMessagesDropped() {}
#endif
  AlsaMessagesDropped(const AlsaMessagesDropped&) = delete;
  AlsaMessagesDropped& operator=(const AlsaMessagesDropped&) = delete;
};

class SdlAudioDriver : public AudioDriver {
 public:
  explicit SdlAudioDriver(std::string contentDir) : contentDir_(std::move(contentDir)) {
    channels_ = Mix_AllocateChannels(kFirstChannels);
    // Content loaded before the window opens has its clips made while the
    // rest of the start-up goes on.
    if (AssetRegistry::Get().ClipCount() > 0) prefetch_.Begin(AssetRegistry::Get());
  }
  ~SdlAudioDriver() override {
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(const VoiceStart& voice) override {
    Mix_Chunk* chunk = Chunk(voice.clip);
    if (!chunk) return;
    int loops = voice.loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
      // Every channel busy: add more rather than cut a sound.
      channels_ = Mix_AllocateChannels(channels_ * 2);
      channel = Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel < 0) return;
    // A channel that finished is reused: forget the sound it held.
    if (auto old = byChannel_.find(channel); old != byChannel_.end()) voices_.erase(old->second);
    byChannel_[channel] = voice.id;
    voices_[voice.id] = channel;
    Mix_Volume(channel, Volume(voice.gain));
  }

  void SetGain(VoiceId id, float gain) override {
    if (auto it = voices_.find(id); it != voices_.end()) Mix_Volume(it->second, Volume(gain));
  }

  void Stop(VoiceId id) override {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second);
    byChannel_.erase(it->second);
    voices_.erase(it);
  }

  // Without threads the clips are made here, a few milliseconds a frame.
  void Frame() override { prefetch_.Step(0.004); }

  bool IsPlaying(VoiceId id) const override {
    auto it = voices_.find(id);
    return it != voices_.end() && Mix_Playing(it->second) != 0;
  }

 private:
  static int Volume(float gain) {
    int v = static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f);
    return v < 0 ? 0 : (v > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : v);
  }

  Mix_Chunk* Chunk(ClipRef clip) {
    if (!clip.IsValid()) return nullptr;
    if (auto it = chunks_.find(clip.id); it != chunks_.end()) return it->second;
    const AssetRegistry& registry = AssetRegistry::Get();
    // Otherwise the first sound asked for sets the others to be made
    // meanwhile: by then the content's clips are all in the registry.
    prefetch_.Begin(registry);
    const AssetDesc& desc = registry.Describe(clip);
    Mix_Chunk* chunk = nullptr;
    if (IsSynthSource(desc.source)) {
      std::optional<std::vector<std::int16_t>> samples = prefetch_.Take(registry, clip.id);
      if (!samples) samples = Synthesize(SynthParamsFor(desc), kSampleRate);
      std::vector<std::uint8_t> wav = EncodeWav(*samples, kSampleRate);
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
      if (!chunk)
        std::fprintf(stderr, "SDL: clip \"%s\" (%s) could not be made: %s\n", desc.name.c_str(), desc.source.c_str(),
                     Mix_GetError());
    } else {
      std::string path = contentDir_ + "/" + desc.source;
      chunk = Mix_LoadWAV(path.c_str());
      if (!chunk)
        std::fprintf(stderr, "SDL: %s: cannot load clip \"%s\": %s\n", path.c_str(), desc.name.c_str(), Mix_GetError());
    }
    chunks_[clip.id] = chunk;  // a failure is kept too, so it is reported once
    return chunk;
  }

  std::string contentDir_;
  ClipPrefetch prefetch_{kSampleRate};
  int channels_ = 0;
  std::map<std::int32_t, Mix_Chunk*> chunks_;
  std::map<VoiceId, int> voices_;
  std::map<int, VoiceId> byChannel_;
};

}  // namespace

std::unique_ptr<AudioDriver> MakeSdlAudioDriver(const std::string& contentDir) {
  AlsaMessagesDropped quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL: audio unavailable (%s); the game runs silently\n", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "SDL: audio device could not open (%s); the game runs silently\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  return std::make_unique<SdlAudioDriver>(contentDir);
}

}  // namespace engine
