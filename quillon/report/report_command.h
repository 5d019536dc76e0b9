// quillon --report FILE.pdf: the results chosen as for --results made into
// the teacher's report (a student's own without --all or --from) and
// written to FILE, or to standard output for "-" when it is no terminal.
#pragma once

#include <ctime>
#include <ostream>

#include "quillon/command_line.h"
#include "quillon/results_sources.h"

namespace quillon {

// The exit status: 0 written; 1 the results could not be read or the file
// not written; 2 a file refused (the worksheets' rules for -o), a source
// that is no results file, a user without results, no results in the
// period. Messages go to `err`, one line each.
int make_report(const CommandLine& line, const ResultsPlaces& places, std::ostream& err,
                std::time_t now = std::time(nullptr));

}  // namespace quillon
