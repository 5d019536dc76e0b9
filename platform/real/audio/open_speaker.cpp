#include "platform/real/audio/open_speaker.h"

#include <cstdlib>
#include <utility>

#include "platform/real/audio/bell_speaker.h"
#include "platform/real/audio/device_output.h"
#include "platform/real/audio/tone_process.h"
#include "platform/real/audio/tone_speaker.h"

namespace platform {

namespace {

// Logged in over SSH, the student sits at another machine: this machine's
// sound card would sound in the wrong room, the terminal's bell reaches them.
bool remote_session() {
  const char* ssh = std::getenv("SSH_CONNECTION");
  return ssh != nullptr && *ssh != '\0';
}

}  // namespace

std::unique_ptr<Speaker> open_speaker(std::function<void()> bell) {
  if (!remote_session()) {
    // The audio library is loaded only in the tone process: it reads files
    // and code the student names, and this process may hold the class file.
    if (auto device = audio_device("default")) {
      if (auto tones = ToneProcessOutput::start(std::move(device))) {
        return std::make_unique<ToneSpeaker>(std::move(tones), std::move(bell));
      }
    }
  }
  return std::make_unique<BellSpeaker>(std::move(bell));
}

}  // namespace platform
