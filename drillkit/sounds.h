// The three sounds of a drill program: the beep for a refused key, which
// always sounds, and the answer sounds, which play only when the block's
// sound_flag is "Y" and say how long they play.
#pragma once

#include <chrono>

#include "platform/common_block.h"
#include "platform/speaker.h"

namespace drillkit {

class Sounds {
 public:
  Sounds(platform::Speaker& speaker, const platform::CommonBlock& block) : speaker_(speaker), block_(block) {}

  void beep();
  // The rising run after a right answer, the low buzz after a wrong one:
  // how long each plays, nothing when the sounds are off.
  std::chrono::milliseconds right();
  std::chrono::milliseconds wrong();

 private:
  platform::Speaker& speaker_;
  const platform::CommonBlock& block_;
};

}  // namespace drillkit
