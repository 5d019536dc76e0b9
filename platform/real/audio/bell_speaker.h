// The speaker of a machine without an audio device to use: a beep rings the
// terminal's bell, answer sounds are silent.
#pragma once

#include <functional>
#include <utility>

#include "platform/speaker.h"

namespace platform {

class BellSpeaker : public Speaker {
 public:
  explicit BellSpeaker(std::function<void()> bell) : bell_(std::move(bell)) {}
  void beep(Tone) override {
    if (bell_) bell_();
  }
  void play(const std::vector<Tone>&) override {}
  void stop() override {}

 private:
  std::function<void()> bell_;
};

}  // namespace platform
