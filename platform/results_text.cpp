/*
 * Turns results into lines of tab-separated fields and back. ResultsLines joins the chunks it is
 * fed into lines, gives whole ones to parse_result_line() and passes each sound record to its
 * callback, counting what it cannot read. The unfinished line and the damage count stay in the
 * object between calls, so damaged() is final only after finish(). parse_results() runs that
 * sequence over a text held in memory.
 */
#include "platform/results_text.h"

#include <array>
#include <optional>

#include "platform/line_text.h"

namespace platform {

namespace {

constexpr std::size_t field_count = 10;
constexpr std::string_view version_prefix = "quillon-results ";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal digits, at most nine of them, from low to high.
std::optional<int> number_in(std::string_view text, int low, int high) {
  // Nine digits reach at most 999999999, which a 32-bit int holds, so the sum below cannot
  // overflow. A sign or a space is refused as a non-digit; leading zeros pass, so "007" is 7.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (!is_digit(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < low || n > high) return std::nullopt;
  return n;
}

// "2026-03-14T09:26:53Z": digits where digits belong, the rest as shown.
bool is_utc_time(std::string_view text) {
  constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:ddZ";
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == 'd' ? !is_digit(text[i]) : text[i] != pattern[i]) return false;
  }
  return true;
}

bool is_clean(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    // A plain char may be signed: the bytes of UTF-8 letters, 0x80 and up, would then be negative
    // and be taken for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

void add_field(std::string& line, std::string_view text) {
  append_clean(line, text);
  line += '\t';
}

}  // namespace

std::string result_line(const ResultRecord& r) {
  std::string line;
  add_field(line, r.when);
  add_field(line, r.user);
  add_field(line, r.program);
  add_field(line, std::to_string(r.topic_number));
  add_field(line, r.topic);
  for (int n : {r.answered, r.correct, r.percent, r.seconds}) add_field(line, std::to_string(n));
  // The last field takes no tab after it: nine tabs make ten fields.
  line += std::to_string(r.time_limit);
  line += '\n';
  return line;
}

std::optional<ResultRecord> parse_result_line(std::string_view line) {
  std::array<std::string_view, field_count> f;
  std::size_t n = 0;
  for (;;) {
    const std::size_t tab = line.find('\t');
    // Checked before storing, so that an eleventh field cannot overrun the array. A line torn in
    // its time limit and closed with a tab has an empty eleventh field and ends here; one torn in
    // its seconds has an empty tenth, which number_in() refuses.
    if (n == field_count) return std::nullopt;
    f[n++] = line.substr(0, tab);
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (n != field_count) return std::nullopt;
  constexpr int most = 999999999;
  const auto topic_number = number_in(f[3], 1, 99);
  const auto answered = number_in(f[5], 1, most);
  const auto correct = number_in(f[6], 0, most);
  const auto percent = number_in(f[7], 0, 100);
  const auto seconds = number_in(f[8], 0, most);
  const auto time_limit = number_in(f[9], 0, most);
  if (!is_utc_time(f[0]) || !is_clean(f[1]) || !is_clean(f[2]) || !is_clean(f[4]) || !topic_number || !answered ||
      !correct || *correct > *answered || !percent || !seconds || !time_limit) {
    return std::nullopt;
  }
  return ResultRecord{std::string(f[0]), std::string(f[1]), std::string(f[2]), *topic_number, std::string(f[4]),
                      *answered,         *correct,          *percent,          *seconds,      *time_limit};
}

void ResultsLines::line(std::string_view text, bool whole) {
  if (other_version_) return;
  if (text == results_version_line) {
    first_ = false;
    return;
  }
  // Only the very first line can declare another format: "quillon-results 2" there stops all
  // reading, while further down it counts as one damaged line.
  if (first_ && text.starts_with(version_prefix)) {
    other_version_ = true;
    return;
  }
  first_ = false;
  // A blank line, or a torn line's closing alone on a line (a writer that
  // looked at the last byte while another's line was still arriving), holds
  // nothing lost.
  const std::string_view closing_alone = torn_line_end.substr(0, torn_line_end.size() - 1);
  if (whole && (text.empty() || text == closing_alone)) return;
  std::optional<ResultRecord> record = whole ? parse_result_line(text) : std::nullopt;
  if (record) {
    on_record_(std::move(*record));
  } else {
    ++damaged_;
  }
}

void ResultsLines::feed(std::string_view chunk) {
  while (!chunk.empty() && !other_version_) {
    const std::size_t end = chunk.find('\n');
    const std::string_view piece = chunk.substr(0, end);
    // pending_ stays within max_line_size even when a line comes in many chunks; once overlong_ is
    // set, later pieces are dropped up to the line end.
    if (pending_.size() + piece.size() > max_line_size) {
      overlong_ = true;  // the rest of this line is dropped
    } else if (!overlong_) {
      pending_ += piece;
    }
    if (end == std::string_view::npos) return;
    chunk.remove_prefix(end + 1);
    if (overlong_) {
      ++damaged_;
      first_ = false;
    } else {
      line(pending_, true);
    }
    pending_.clear();
    overlong_ = false;
  }
}

void ResultsLines::finish() {
  // A last line without its line end was cut short while it was written.
  if (overlong_) {
    ++damaged_;
  } else if (!pending_.empty()) {
    // Even ten sound fields count as damaged here, since the last number may lack digits; a
    // version line without its line end is still accepted.
    line(pending_, false);
  }
  pending_.clear();
  overlong_ = false;
}

ResultsText parse_results(std::string_view text) {
  ResultsText parsed;
  ResultsLines lines([&](ResultRecord record) { parsed.records.push_back(std::move(record)); });
  lines.feed(text);
  lines.finish();
  parsed.damaged = lines.damaged();
  parsed.other_version = lines.other_version();
  if (parsed.other_version) parsed.records.clear();
  return parsed;
}

}  // namespace platform
