// The results file's text: a first line naming the format's version, then
// one line per result, its fields apart by tabs in this order:
//
//   quillon-results 1
//   2026-03-14T09:26:53Z	ana	geometry-drills	1	Circles	10	8	80	95	30
//
// when (UTC), user, program, topic number, topic, answered, correct, the
// percentage, the seconds spent in the topic, the time limit (0: none).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view results_version_line = "quillon-results 1";

// What ends a result line cut short (a full disk, a quota): the tab gives it
// a field too many or an empty last field, so that a torn line is never read
// as a whole one with its last number shortened ("30" cut to "3").
inline constexpr std::string_view torn_line_end = "\t\n";

struct ResultRecord {
  std::string when;  // UTC, ISO 8601: "2026-03-14T09:26:53Z"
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

// A results text read piece by piece, as it comes from a file: each sound
// result line goes to `on_record` as soon as it is whole. A line longer
// than max_line_size is damaged and never held whole.
class ResultsLines {
 public:
  static constexpr std::size_t max_line_size = 4096;
  explicit ResultsLines(std::function<void(ResultRecord)> on_record) : on_record_(std::move(on_record)) {}
  void feed(std::string_view chunk);
  void finish();  // the end of the text
  int damaged() const { return damaged_; }
  // Written in a format this release does not know: nothing after its first
  // line is read (what came before it is the caller's to drop).
  bool other_version() const { return other_version_; }

 private:
  std::function<void(ResultRecord)> on_record_;
  std::string pending_;
  bool overlong_ = false;
  bool first_ = true;
  bool other_version_ = false;
  int damaged_ = 0;

  void line(std::string_view text, bool whole);
};

// A whole file's text. A damaged line (torn, edited, garbage) is skipped and
// counted; the version line may stand anywhere (two programs starting a new
// file at once may both write it).
ResultsText parse_results(std::string_view text);

}  // namespace platform
