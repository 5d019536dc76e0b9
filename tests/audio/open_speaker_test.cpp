#include "platform/real/audio/open_speaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "answer_sounds.h"
#include "platform/real/audio/bell_speaker.h"

namespace platform {
namespace {

class SshConnection {
 public:
  explicit SshConnection(const char* value) {
    if (const char* old = std::getenv("SSH_CONNECTION")) old_ = old;
    if (value) {
      setenv("SSH_CONNECTION", value, 1);
    } else {
      unsetenv("SSH_CONNECTION");
    }
  }
  ~SshConnection() {
    if (old_) {
      setenv("SSH_CONNECTION", old_->c_str(), 1);
    } else {
      unsetenv("SSH_CONNECTION");
    }
  }

 private:
  std::optional<std::string> old_;
};

// Over SSH the sound card is in another room: only the terminal's bell.
TEST(OpenSpeaker, InAnSshSessionBeepsRingTheBell) {
  SshConnection ssh("192.0.2.7 50122 192.0.2.1 22");
  int bells = 0;
  auto speaker = open_speaker([&] { ++bells; });
  EXPECT_NE(dynamic_cast<BellSpeaker*>(speaker.get()), nullptr);
  speaker->beep(testing::refused_key);
  speaker->play(testing::right_answer);
  speaker->stop();
  EXPECT_EQ(bells, 1);
}

// Every start-up followed by a hand-over: the machine's device (or none) is
// opened and let go again without a word on the screen.
TEST(OpenSpeaker, StartsAndStopsWithoutAWord) {
  SshConnection ssh(nullptr);
  ::testing::internal::CaptureStderr();
  {
    auto speaker = open_speaker([] {});
    speaker->stop();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace platform
