// The bars beside a view fitted to a window of another shape: the match's
// background camera clears the whole window white for its first 2 s, and
// the bars keep that colour once it is gone.
#include <gtest/gtest.h>

#include "match_window.h"

namespace {

using testing_frames::Rgb;
using testing_frames::Show;

TEST(Letterbox, BarsKeepOneColourWhenTheBackgroundCameraGoes) {
  MatchWindow window;
  std::string error;
  ASSERT_TRUE(window.Open(450, 800, error)) << error;  // portrait: bars above and below
  window.wr.runtime->RunFrames(60);
  const Rgb early = testing_frames::PixelAt(testing_frames::Shoot(window.wr), 225, 790);
  window.wr.runtime->RunFrames(180);
  const Rgb late = testing_frames::PixelAt(testing_frames::Shoot(window.wr), 225, 790);
  EXPECT_TRUE(testing_frames::Near(early, {255, 255, 255}, 2)) << Show(early);
  EXPECT_TRUE(testing_frames::Near(late, early, 2)) << Show(late) << " after " << Show(early);
}

}  // namespace
