// The results as CSV: what `quillon --results --csv` prints and the web
// page's "Download results" saves, and the same files read back, so that a
// teacher without a shared server can collect them and see the class.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/results_text.h"

namespace quillon {

inline constexpr char results_csv_header[] =
    "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit";

// A text field of a CSV line, without control characters (shown as '?').
// One that a spreadsheet would take for a formula (a student may write
// anything into their own file) is kept as text: quoted, after a "'".
std::string csv_text(const std::string& raw);

// The header line, then one line per result.
void print_csv(const std::vector<platform::ResultRecord>& records, std::ostream& out);

struct ResultsCsv {
  bool ours = false;                            // false: the first line is not the header above
  std::vector<platform::ResultRecord> records;  // in the file's order
  int damaged = 0;                              // lines that are no sound result
};

// A CSV file's text read back as print_csv writes it (line ends "\n" or
// "\r\n"): each line checked as a results file's line is, a formula's
// quoting undone.
ResultsCsv parse_results_csv(std::string_view text);

}  // namespace quillon
