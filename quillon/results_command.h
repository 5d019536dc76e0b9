// quillon --results: the results on the command line, for the teacher. The
// student's own results as an aligned table or as CSV; with --all every
// readable file of the class results directory, one line per result with
// its user; with --from downloaded CSV files; --since and --until keep a
// period of local dates, --user the users named; --summary prints the
// class grid (students against topics) instead of the results.
#pragma once

#include <iosfwd>

#include "quillon/results_sources.h"

namespace quillon {

struct ResultsOptions {
  bool csv = false;
  bool summary = false;
  ResultsSelection select;
  friend bool operator==(const ResultsOptions&, const ResultsOptions&) = default;
};

// Prints the results to `out`, any file that cannot be read to `err`.
// Returns the exit status: 0, 1 when nothing could be read, 2 when a source
// is no results file or a user named has no results.
int print_results(const ResultsOptions& options, const ResultsPlaces& places, std::ostream& out, std::ostream& err);

}  // namespace quillon
