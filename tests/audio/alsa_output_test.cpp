// The ALSA device where there is none: the speaker falls back quietly.
#include <gtest/gtest.h>

#include "answer_sounds.h"
#include "platform/real/audio/device_output.h"
#include "platform/real/audio/tone_speaker.h"

namespace platform {
namespace {

TEST(AlsaDevice, AbsentDeviceMeansTheBellAndNothingOnStderr) {
  ::testing::internal::CaptureStderr();
  int bells = 0;
  {
    auto device = audio_device("quillon-no-such-device");
    ASSERT_NE(device, nullptr);
    ToneSpeaker speaker(std::move(device), [&] { ++bells; });
    speaker.wait_until_quiet();
    speaker.beep(testing::refused_key);
    speaker.play(testing::right_answer);
    speaker.play(testing::wrong_answer);
    speaker.stop();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(bells, 1);
}

// A device opened and closed again without a sound, as at every start-up
// followed by a hand-over: nothing printed, whether the machine has a sound
// card or not.
TEST(AlsaDevice, DefaultDeviceOpensAndClosesQuietly) {
  ::testing::internal::CaptureStderr();
  {
    ToneSpeaker speaker(audio_device("default"), [] {});
    speaker.wait_until_quiet();
    speaker.stop();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace platform
