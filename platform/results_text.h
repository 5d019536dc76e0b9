// The results file's text: a first line naming the format's version, then
// one line per result, its fields apart by tabs in this order:
//
//   quillon-results 1
//   2026-03-14T09:26:53Z	ana	geometry-drills	1	Circles	10	8	80	95	30
//
// when (UTC), user, program, topic number, topic, answered, correct, the
// percentage, the seconds spent in the topic, the time limit (0: none).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view results_version_line = "quillon-results 1";

struct ResultRecord {
  std::string when;     // UTC, ISO 8601: "2026-03-14T09:26:53Z"
  std::string user;
  std::string program;  // "geometry-drills"
  int topic_number = 0;
  std::string topic;  // UTF-8
  int answered = 0;
  int correct = 0;
  int percent = 0;
  int seconds = 0;
  int time_limit = 0;
  friend bool operator==(const ResultRecord&, const ResultRecord&) = default;
};

// One result as its line, line end included; control characters in its
// texts become '?', so that it is always exactly one line of ten fields.
std::string result_line(const ResultRecord& record);

// A line without its line end; nothing when it is not a whole, sound result
// line.
std::optional<ResultRecord> parse_result_line(std::string_view line);

struct ResultsText {
  std::vector<ResultRecord> records;  // in the file's order, oldest first
  int damaged = 0;                    // lines skipped as not results
  bool other_version = false;         // written in a format this release does not know: nothing read
};

// A whole file's text. A damaged line (torn, edited, garbage) is skipped and
// counted; the version line may stand anywhere (two programs starting a new
// file at once may both write it).
ResultsText parse_results(std::string_view text);

}  // namespace platform
