// The audio data asset: the three clip lists played by number, the four
// audio icons and the mixer with its two exposed levels ("MusicaVol" for the
// music group, "SonidosEfectos" for the effects group, in decibels).
//
// AudioManagerSOFromAssets fills the clip lists from the clip names of the
// asset manifest: "ui_N_..." is audios[N], "efecto_NN_..." audiosEfectos[NN]
// and "personaje_N_..." audiosEfectosPersonajes[N]; numbers with no clip are
// left invalid (they play nothing). The four icons are the sprites
// "musica_on", "musica_off", "sonido_on" and "sonido_off". The asset lives
// as long as the application.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets.h"

class AudioMixer;

struct AudioManagerSO {
  std::vector<ClipRef> audios;
  std::vector<ClipRef> audiosEfectos;
  std::vector<ClipRef> audiosEfectosPersonajes;
  // 0 music on, 1 music off, 2 effects on, 3 effects off.
  std::array<SpriteRef, 4> spritesBotonesAudio{};
  AudioMixer* audioMixer = nullptr;  // the main mixer when null

  // Mixer "MusicaVol" = stored "Musica", "SonidosEfectos" = stored "Sonidos"
  // (a key never stored reads 0 dB).
  void IniciarAwake();
};

AudioManagerSO AudioManagerSOFromAssets(const AssetRegistry& assets = AssetRegistry::Get());

// The first sound the game plays by number that has no clip, or "": the
// interface's 0 to 7 (AudiosUI), the effects 0 to 4, 12 and 18 to 23 and
// every number in `blockSounds` (AudioEfectos; the block types' impact and
// break sounds) and the characters' 0 (AudioEfectosPersonajes). A missing
// one would play nothing without a word.
std::string MissingClip(const AudioManagerSO& so, const std::vector<int>& blockSounds);
