// The ALSA device, loaded at the first tone and only in the tone process, as
// the programs sound it; where there is none, or no library, the speaker
// falls back quietly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "answer_sounds.h"
#include "platform/real/audio/device_output.h"
#include "platform/real/audio/tone_process.h"
#include "platform/real/audio/tone_speaker.h"
#include "tone_analysis.h"
#include "wav_reader.h"

namespace platform {
namespace {

// Whether libasound is mapped in that process ("self" or a number).
bool alsa_loaded(const std::string& process) {
  std::ifstream maps("/proc/" + process + "/maps");
  const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return all.find("libasound") != std::string::npos;
}

// A device that is not there, and a machine without libasound (a library
// name that cannot be found): the bell, and not a word on the screen.
class WithoutSound : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(WithoutSound, BeepsRingTheBellAndNothingReachesStderr) {
  const auto [device_name, library] = GetParam();
  ::testing::internal::CaptureStderr();
  int bells = 0;
  {
    auto device = audio_device(device_name, library);
    ASSERT_NE(device, nullptr);
    ToneSpeaker speaker(ToneProcessOutput::start(std::move(device)), [&] { ++bells; });
    speaker.beep(testing::refused_key);
    speaker.play(testing::right_answer);
    speaker.wait_until_quiet();
    speaker.beep(testing::refused_key);
    speaker.play(testing::wrong_answer);
    speaker.stop();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(bells, 2);
}

INSTANTIATE_TEST_SUITE_P(AlsaDevice, WithoutSound,
                         ::testing::Values(std::pair{"quillon-no-such-device", alsa_library_name},
                                           std::pair{"default", "libquillon-absent-asound.so.2"}),
                         [](const auto& param_info) {
                           return std::string(param_info.index == 0 ? "no_device" : "no_library");
                         });

// Start-up leaves libasound alone; the first tone loads it, in the tone
// process and never in the program.
TEST(AlsaDevice, TheLibraryIsLoadedAtTheFirstToneInTheToneProcessOnly) {
  auto output = ToneProcessOutput::start(audio_device("default"));
  ASSERT_NE(output, nullptr);
  const std::string tones = std::to_string(output->pid());
  EXPECT_FALSE(alsa_loaded(tones));
  ToneSpeaker speaker(std::move(output), [] {});
  speaker.beep(testing::refused_key);
  speaker.wait_until_quiet();
  EXPECT_TRUE(alsa_loaded(tones));
  EXPECT_FALSE(alsa_loaded("self"));
  speaker.stop();
}

// The whole way through libasound, with its file plugin in place of a sound
// card: the sounds are written as the device would play them.
TEST(AlsaDevice, SoundsAreWrittenToTheDevice) {
  const auto path = std::filesystem::path(::testing::TempDir()) / "alsa_device_sounds.wav";
  std::filesystem::remove(path);
  int bells = 0;
  {
    ToneSpeaker speaker(ToneProcessOutput::start(audio_device("file:'" + path.string() + "',wav")), [&] { ++bells; });
    speaker.open_ahead();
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
