/*
 * Writes results as CSV lines and reads such text back into records. On the way out each text
 * field passes through csv_text, which quotes it only when a comma, a quote or a formula's first
 * character calls for it. On the way in the text is cut into lines, the first must be the header,
 * and csv_fields splits each later one into fields that go, joined by tabs, to the platform's
 * parser for result lines. Nothing is kept between calls.
 */
#include "quillon/results_csv.h"

#include <cstring>
#include <optional>

#include "quillon/text_columns.h"

namespace quillon {

namespace {

constexpr const char* formula_starts = "=+-@";

// The fields of one CSV line; nothing when its quotes do not close.
std::optional<std::vector<std::string>> csv_fields(std::string_view line) {
  // Begins with one empty field, so that a comma at the end of the line yields a last empty field.
  std::vector<std::string> fields(1);
  bool quoted = false;
  bool was_quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        // Two quotes inside a quoted field stand for one, and ++i steps over the second, which
        // would otherwise close the field.
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && fields.back().empty() && !was_quoted) {
      quoted = was_quoted = true;
    } else if (c == ',') {
      // A formula's text went out quoted behind a "'": take the "'" away.
      std::string& f = fields.back();
      // Only a quoted field loses its "'": csv_text never writes a formula unquoted, so a bare '=x
      // is the text itself.
      if (was_quoted && f.size() > 1 && f[0] == '\'' && std::strchr(formula_starts, f[1]) != nullptr) f.erase(0, 1);
      fields.emplace_back();
      was_quoted = false;
    } else {
      fields.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  std::string& f = fields.back();
  if (was_quoted && f.size() > 1 && f[0] == '\'' && std::strchr(formula_starts, f[1]) != nullptr) f.erase(0, 1);
  return fields;
}

}  // namespace

std::string csv_text(const std::string& raw) {
  const std::string text = shown_text(raw);
  const bool formula = !text.empty() && std::strchr(formula_starts, text[0]) != nullptr;
  if (!formula && text.find_first_of(",\"") == std::string::npos) return text;
  // So =1+2 goes out as "'=1+2" and a,b as "a,b".
  std::string quoted = formula ? "\"'" : "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void print_csv(const std::vector<platform::ResultRecord>& records, std::ostream& out) {
  out << results_csv_header << '\n';
  for (const platform::ResultRecord& r : records) {
    out << r.when << ',' << csv_text(r.user) << ',' << csv_text(r.program) << ',' << r.topic_number << ','
        << csv_text(r.topic) << ',' << r.answered << ',' << r.correct << ',' << r.percent << ',' << r.seconds << ','
        << r.time_limit << '\n';
  }
}

ResultsCsv parse_results_csv(std::string_view text) {
  ResultsCsv csv;
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a last line end, end is npos and end + 1 would wrap to 0: nothing would be removed
    // and the loop would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (first) {
      first = false;
      // A spreadsheet may have saved it with a byte-order mark.
      if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
      if (line != results_csv_header) return csv;
      csv.ours = true;
      continue;
    }
    if (line.empty()) continue;
    // Checked as a results file's line is: the same fields, each sound.
    const std::optional<std::vector<std::string>> fields = csv_fields(line);
    std::optional<platform::ResultRecord> record;
    if (fields && fields->size() == 10) {
      std::string tabbed;
      for (const std::string& f : *fields) {
        // A tab inside a field would pass for a separator and shift the fields after it, so the
        // joining stops and the parser gets fewer than ten.
        if (f.find('\t') != std::string::npos) break;
        tabbed += tabbed.empty() ? f : "\t" + f;
      }
      record = platform::parse_result_line(tabbed);
    }
    if (record) {
      csv.records.push_back(std::move(*record));
    } else {
      ++csv.damaged;
    }
  }
  return csv;
}

}  // namespace quillon
