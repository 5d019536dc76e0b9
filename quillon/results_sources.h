// Where `quillon --results` and `--report` take their results from, and
// which of them they keep: the student's own file, the class results
// directory (--all), downloaded CSV files (--from), any of them together,
// a result found in two of them counted once; then only those of the
// period (--since, --until) and of the users named (--user).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/results_text.h"

namespace quillon {

struct ResultsSelection {
  bool all = false;
  std::optional<std::string> since = {};  // "2026-12-01", a local date checked by the command line
  std::optional<std::string> until = {};  // the last local date kept
  std::vector<std::string> users = {};
  std::vector<std::string> from = {};  // CSV files
  friend bool operator==(const ResultsSelection&, const ResultsSelection&) = default;
};

struct ResultsPlaces {
  std::optional<std::filesystem::path> own_file;
  std::filesystem::path config_file;  // the suite's, naming the class results directory
};

struct CollectedResults {
  // 0: read (records may be empty); 1: a source could not be read; 2: a
  // source is no results file, or a user named has no results.
  int status = 0;
  std::vector<platform::ResultRecord> records;  // oldest first
  bool none_read = false;                       // no result in any source, before the period and users
  // One line (no line end) for each thing left out: a file not read, lines
  // skipped as damaged. Also printed on `err` as they are found.
  std::vector<std::string> left_out;
};

// Messages go to `err`, each one line starting "quillon: ".
CollectedResults collect_results(const ResultsSelection& selection, const ResultsPlaces& places, std::ostream& err);

// The period as the messages name it: "since 2026-12-01",
// "until 2026-12-21", "from 2026-12-01 to 2026-12-21"; empty for all time.
std::string period_text(const ResultsSelection& selection);

}  // namespace quillon
