// The fake platform bundle: a scripted terminal on a settable clock, a tone
// recorder, a recorded hand-over, a kept error log and kept results.
#pragma once

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_error_log.h"
#include "platform/fake/fake_handover.h"
#include "platform/fake/fake_results_journal.h"
#include "platform/fake/fake_speaker.h"
#include "platform/fake/fake_terminal.h"
#include "platform/platform.h"

namespace platform {

struct FakePlatform {
  FakeClock clock;
  FakeTerminal terminal{clock};
  FakeSpeaker speaker;
  FakeHandover handover;
  FakeErrorLog error_log;
  FakeResultsJournal results;

  Platform bundle() { return Platform{terminal, clock, speaker, handover, error_log, results}; }
};

}  // namespace platform
