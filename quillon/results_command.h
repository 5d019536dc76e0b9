// quillon --results: the results on the command line, for the teacher. The
// student's own results as an aligned table or as CSV; with --all every
// readable file of the class results directory, one line per result with
// its user; --since DATE keeps the results from that local date on.
#pragma once

#include <filesystem>
#include <optional>
#include <iosfwd>
#include <string>

namespace quillon {

struct ResultsOptions {
  bool csv = false;
  bool all = false;
  std::optional<std::string> since;  // "2026-12-01", checked by the command line
  friend bool operator==(const ResultsOptions&, const ResultsOptions&) = default;
};

struct ResultsPlaces {
  std::optional<std::filesystem::path> own_file;
  std::filesystem::path config_file;  // the suite's, naming the class results directory
};

inline constexpr char results_csv_header[] =
    "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit";

// Prints the results to `out`, any file that cannot be read to `err`.
// Returns the exit status: 0, or 1 when nothing could be read.
int print_results(const ResultsOptions& options, const ResultsPlaces& places, std::ostream& out, std::ostream& err);

}  // namespace quillon
