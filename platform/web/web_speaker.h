// The tones in the browser: square waves through the page's WebAudio, queued
// one after another there, so that the program goes on meanwhile. The page
// makes its audio at the student's first key, as browsers allow sound only
// after a gesture; until then the tones are dropped.
#pragma once

#include <vector>

#include "platform/speaker.h"

namespace platform {

class WebSpeaker : public Speaker {
 public:
  void beep(Tone tone) override;
  void play(const std::vector<Tone>& tones) override;
  void stop() override;
};

}  // namespace platform
