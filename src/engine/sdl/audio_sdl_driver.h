// The audio driver on SDL2_mixer: every sound, music included, is a chunk
// played on a mixer channel, so levels and overlaps work the same for all.
// Clips are decoded (files) or synthesised (engine/audio/synth.h) the first
// time they play, then kept. Channels are added when every one is busy, so
// a new sound never cuts one that plays.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_driver.h"

namespace engine {

// Opens the audio device. When it cannot be opened, prints one line naming
// the reason and returns nullptr: the game then keeps the silent driver.
std::unique_ptr<AudioDriver> MakeSdlAudioDriver(const std::string& contentDir);

}  // namespace engine
