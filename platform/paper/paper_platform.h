// The paper platform: a drill program run with no student at a terminal, for
// printing its problems. The terminal is a PaperTerminal; the clock, the
// speaker, the hand-over and the error log are the in-memory ones (a
// settable clock, tones only noted, a suite directory without programs,
// errors kept in memory), and a results journal that keeps nothing: nothing
// is played, started or written anywhere, and no student's result is made up.
#pragma once

#include "platform/memory/memory_clock.h"
#include "platform/memory/memory_error_log.h"
#include "platform/memory/memory_handover.h"
#include "platform/memory/memory_speaker.h"
#include "platform/paper/paper_terminal.h"
#include "platform/platform.h"
#include "platform/results_journal.h"

namespace platform {

struct PaperPlatform {
  explicit PaperPlatform(PaperTerminal::Typist typist) : terminal(clock, std::move(typist)) {}

  MemoryClock clock;
  PaperTerminal terminal;
  MemorySpeaker speaker;
  MemoryHandover handover;
  MemoryErrorLog error_log;
  NoResultsJournal results;

  Platform bundle() { return Platform{terminal, clock, speaker, handover, error_log, results}; }
};

}  // namespace platform
