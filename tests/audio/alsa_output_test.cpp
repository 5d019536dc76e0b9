// The ALSA device where there is none: the speaker falls back quietly.
#include <gtest/gtest.h>

#include <filesystem>

#include "answer_sounds.h"
#include "platform/real/audio/device_output.h"
#include "platform/real/audio/tone_speaker.h"
#include "tone_analysis.h"
#include "wav_reader.h"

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

// The whole way through libasound, with its file plugin in place of a sound
// card: the sounds are written as the device would play them.
TEST(AlsaDevice, SoundsAreWrittenToTheDevice) {
  const auto path = std::filesystem::path(::testing::TempDir()) / "alsa_device_sounds.wav";
  std::filesystem::remove(path);
  int bells = 0;
  {
    ToneSpeaker speaker(audio_device("file:'" + path.string() + "',wav"), [&] { ++bells; });
    speaker.wait_until_quiet();
    speaker.beep(testing::refused_key);
    speaker.play(testing::right_answer);
    speaker.play(testing::wrong_answer);
    speaker.wait_until_quiet();
    speaker.stop();
  }
  EXPECT_EQ(bells, 0);
  const auto wav = testing::read_wav(path);
  ASSERT_TRUE(wav.has_value());
  auto all = testing::right_answer;
  all.insert(all.begin(), testing::refused_key);
  all.push_back(testing::wrong_answer[0]);
  testing::expect_tones(testing::find_tones(wav->samples, wav->sample_rate), all);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
