#include "menu/audio_manager_so.h"

#include <cctype>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/settings.h"

void AudioManagerSO::IniciarAwake() {
  AudioMixer& mixer = audioMixer != nullptr ? *audioMixer : AudioMixer::Main();
  mixer.SetFloat("MusicaVol", Settings::GetFloat("Musica"));
  mixer.SetFloat("SonidosEfectos", Settings::GetFloat("Sonidos"));
}

namespace {
// The number after `prefix` in "prefixNN_rest", or -1 when the name does not
// have that form.
int NumberAfter(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return -1;
  std::size_t i = prefix.size();
  int n = 0;
  std::size_t digits = 0;
  // Stopping at four digits keeps n at 9999 or below; a fifth digit then fails the underscore
  // test.
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && digits < 4) {
    n = n * 10 + (name[i] - '0');
    ++i;
    ++digits;
  }
  // "ui_12_click" gives 12, while "ui_12" and "ui_x_click" give -1.
  if (digits == 0 || i >= name.size() || name[i] != '_') return -1;
  return n;
}

void Put(std::vector<ClipRef>& list, int n, ClipRef clip) {
  // Needs n >= 0, which the callers test. Storing 5 in an empty list makes six entries.
  if (static_cast<std::size_t>(n) >= list.size()) list.resize(static_cast<std::size_t>(n) + 1);
  list[static_cast<std::size_t>(n)] = clip;
}
}  // namespace

AudioManagerSO AudioManagerSOFromAssets(const AssetRegistry& assets) {
  AudioManagerSO so;
  for (std::size_t id = 0; id < assets.ClipCount(); ++id) {
    ClipRef clip{static_cast<std::int32_t>(id)};
    const std::string& name = assets.Describe(clip).name;
    if (int n = NumberAfter(name, "ui_"); n >= 0) {
      Put(so.audios, n, clip);
    } else if (int e = NumberAfter(name, "efecto_"); e >= 0) {
      Put(so.audiosEfectos, e, clip);
    } else if (int c = NumberAfter(name, "personaje_"); c >= 0) {
      Put(so.audiosEfectosPersonajes, c, clip);
    }
  }
  const char* icons[] = {"musica_on", "musica_off", "sonido_on", "sonido_off"};
  for (std::size_t i = 0; i < so.spritesBotonesAudio.size(); ++i) so.spritesBotonesAudio[i] = assets.Sprite(icons[i]);
  return so;
}

std::string MissingClip(const AudioManagerSO& so, const std::vector<int>& blockSounds) {
  struct List {
    const std::vector<ClipRef>& clips;
    const char* call;
    const char* prefix;
    std::vector<int> numbers;
  };
  std::vector<int> effects{0, 1, 2, 3, 4, 12, 18, 19, 20, 21, 22, 23};
  effects.insert(effects.end(), blockSounds.begin(), blockSounds.end());
  const List lists[] = {
      {so.audios, "AudiosUI", "ui_", {0, 1, 2, 3, 4, 5, 6, 7}},
      {so.audiosEfectos, "AudioEfectos", "efecto_", effects},
      {so.audiosEfectosPersonajes, "AudioEfectosPersonajes", "personaje_", {0}},
  };
  for (const List& list : lists)
    for (int n : list.numbers)
      if (n < 0 || static_cast<std::size_t>(n) >= list.clips.size() || !list.clips[static_cast<std::size_t>(n)])
        return std::string("no clip for ") + list.call + "(" + std::to_string(n) + ") (a clip named " + list.prefix +
               (n < 10 && list.prefix[0] == 'e' ? "0" : "") + std::to_string(n) + "_...)";
  return {};
}
