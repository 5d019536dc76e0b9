// A speaker for tests: records every tone asked for, in order.
#pragma once

#include <vector>

#include "platform/speaker.h"

namespace platform {

class FakeSpeaker : public Speaker {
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

  int beeps() const {
    int n = 0;
    for (const Sound& s : sounds) n += s.is_beep ? 1 : 0;
    return n;
  }
  // The tones played as answer sounds, beeps left out.
  std::vector<Tone> played() const {
    std::vector<Tone> out;
    for (const Sound& s : sounds) {
      if (!s.is_beep) out.push_back(s.tone);
    }
    return out;
  }

  std::vector<Sound> sounds;
};

}  // namespace platform
