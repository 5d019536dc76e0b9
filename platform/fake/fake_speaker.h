// A speaker for tests: the in-memory one, which notes every tone asked for
// in order, with the counts and lists the tests check.
#pragma once

#include <vector>

#include "platform/memory/memory_speaker.h"

namespace platform {

class FakeSpeaker : public MemorySpeaker {
 public:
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
};

}  // namespace platform
