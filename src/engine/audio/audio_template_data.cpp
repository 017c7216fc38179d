/*
 * Lets template data describe an AudioSource: the values are read once into locals, and the
 * returned function applies them to each source it is given.
 */
#include "engine/audio/audio_template_data.h"

#include <mutex>

#include "engine/scene/param_reader.h"
#include "platform/audio.h"

namespace engine {
namespace {

std::function<void(AudioSource&)> ReadAudioSource(ParamReader& r) {
  // A default-constructed source supplies the starting values, so the defaults are stated in one
  // place, the component.
  const AudioSource d;
  ClipRef clip = d.Clip();
  float volume = d.Volume();
  bool loop = d.Loop(), playOnAwake = d.PlayOnAwake();
  std::string group = d.MixerGroup();
  r.Clip("clip", clip);
  r.Number("volume", volume, 0, 1);
  r.Bool("loop", loop);
  r.Bool("playOnAwake", playOnAwake);
  r.String("mixerGroup", group);
  // Captured by value, because the function outlives these locals.
  return [=](AudioSource& s) {
    s.SetClip(clip);
    s.SetVolume(volume);
    s.SetLoop(loop);
    s.SetPlayOnAwake(playOnAwake);
    s.SetMixerGroup(group);
  };
}

}  // namespace

void RegisterAudioComponentFactories() {
  static std::once_flag once;
  std::call_once(once, [] {
    TemplateData::RegisterComponentReader("AudioSource", ComponentReaderFor<AudioSource>(ReadAudioSource));
  });
}

}  // namespace engine
