// A speaker kept in memory: nothing is played, every tone asked for is noted
// in order.
#pragma once

#include <vector>

#include "platform/speaker.h"

namespace platform {

class MemorySpeaker : public Speaker {
 public:
  struct Sound {
    Tone tone;
    bool is_beep;
    friend bool operator==(const Sound&, const Sound&) = default;
  };

  void beep(Tone tone) override { sounds.push_back({tone, true}); }
  void play(const std::vector<Tone>& tones) override {
    for (const Tone& t : tones) sounds.push_back({t, false});
  }
  void stop() override {}

  std::vector<Sound> sounds;
};

}  // namespace platform
