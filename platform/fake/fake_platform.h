// The fake platform bundle: a scripted terminal on a settable clock, a tone
// recorder and a recorded hand-over.
#pragma once

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_handover.h"
#include "platform/fake/fake_speaker.h"
#include "platform/fake/fake_terminal.h"
#include "platform/platform.h"

namespace platform {

struct FakePlatform {
  FakeClock clock;
  FakeTerminal terminal{clock};
  FakeSpeaker speaker;
  FakeHandover handover;

  Platform bundle() { return Platform{terminal, clock, speaker, handover}; }
};

}  // namespace platform
