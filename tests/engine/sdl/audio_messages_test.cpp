// With no usable sound device the player reads one line of ours, not the
// sound library's steps of looking for one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/sdl/audio_sdl_driver.h"

namespace {

// Sets an environment variable for the test's span, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// SDL's ALSA driver with a card that no machine has: the stock ALSA
// configuration then fails to make its default device, step by step.
TEST(SdlAudio, NoSoundCardGivesOurOneLineOnly) {
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  ScopedEnv card("ALSA_CARD", "NoSuchCardHere");
  testing::internal::CaptureStderr();
  auto audio = engine::MakeSdlAudioDriver(TIRACHINAS_CONTENT_DIR);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
  if (!audio) {
    // (A desktop whose default device is a sound server may still open.)
    EXPECT_EQ(err.rfind("SDL: audio ", 0), 0u) << err;
    EXPECT_NE(err.find("; the game runs silently\n"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  }
}

}  // namespace
