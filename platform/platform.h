// Everything a program of the suite takes from the machine, as one bundle of
// references: main() builds the real one, tests build one of fakes.
#pragma once

#include "platform/clock.h"
#include "platform/error_log.h"
#include "platform/handover.h"
#include "platform/results_journal.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

namespace platform {

struct Platform {
  Terminal& terminal;
  Clock& clock;
  Speaker& speaker;
  Handover& handover;
  ErrorLog& error_log;
  ResultsJournal& results;
};

}  // namespace platform
