#include "quillon/results_command.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/class_results.h"
#include "platform/results_file.h"
#include "quillon/results_summary.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

using platform::ResultRecord;

// The records of one file, or nothing (with the reason on `err`).
std::optional<std::vector<ResultRecord>> read_file(const fs::path& file, std::ostream& err) {
  const platform::ResultsRead read = platform::read_results_file(file);
  if (!read.text) {
    err << "quillon: " << file.string() << ": " << std::strerror(read.error) << '\n';
    return std::nullopt;
  }
  if (read.text->other_version) {
    err << "quillon: " << file.string() << ": written by a newer release of Quillon Drills\n";
    return std::nullopt;
  }
  return read.text->records;
}

// The class, within the reading budget; what was left out on one line of `err`.
std::optional<std::vector<ResultRecord>> read_class(const fs::path& dir, std::ostream& err) {
  platform::ClassResults read = platform::read_class_results(dir);
  if (!read.read) {
    err << read.error << '\n';
    return std::nullopt;
  }
  if (read.left_out > 0) err << platform::left_out_line(read) << '\n';
  return std::move(read.records);
}

// A text field of a CSV line. One that a spreadsheet would take for a
// formula (a student may write anything into their own file) is kept as text.
std::string csv_text(const std::string& text) {
  const bool formula = !text.empty() && std::strchr("=+-@", text[0]) != nullptr;
  if (!formula && text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = formula ? "\"'" : "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void print_csv(const std::vector<ResultRecord>& records, std::ostream& out) {
  out << results_csv_header << '\n';
  for (const ResultRecord& r : records) {
    out << r.when << ',' << csv_text(r.user) << ',' << csv_text(r.program) << ',' << r.topic_number << ','
        << csv_text(r.topic) << ',' << r.answered << ',' << r.correct << ',' << r.percent << ',' << r.seconds << ','
        << r.time_limit << '\n';
  }
}

// Columns as wide as their widest cell, two blanks apart; numbers to the right.
void print_table(const std::vector<ResultRecord>& records, bool with_user, std::ostream& out) {
  struct Column {
    const char* heading;
    bool number;
  };
  std::vector<Column> columns{{"When", false}};
  if (with_user) columns.push_back({"User", false});
  for (const Column c : {Column{"Program", false}, Column{"Topic", false}, Column{"Answered", true},
                         Column{"Correct", true}, Column{"Score", true}, Column{"Seconds", true},
                         Column{"Limit", true}}) {
    columns.push_back(c);
  }
  std::vector<std::vector<std::string>> rows;
  for (const ResultRecord& r : records) {
    const LocalTime t = local_time(r.when);
    std::vector<std::string> row{t.date + " " + t.time};
    if (with_user) row.push_back(r.user);
    for (std::string cell : {r.program, std::to_string(r.topic_number) + " " + r.topic, std::to_string(r.answered),
                             std::to_string(r.correct), std::to_string(r.percent) + " %", std::to_string(r.seconds),
                             std::to_string(r.time_limit)}) {
      row.push_back(std::move(cell));
    }
    rows.push_back(std::move(row));
  }
  // Widths count characters, not bytes: a topic may hold "π".
  const auto width = [](const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  std::vector<std::size_t> widths;
  for (const Column& c : columns) widths.push_back(std::strlen(c.heading));
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], width(row[i]));
  }
  const auto print_row = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string pad(widths[i] - width(cells[i]), ' ');
      line += i == 0 ? "" : "  ";
      line += columns[i].number ? pad + cells[i] : cells[i] + (i + 1 < cells.size() ? pad : "");
    }
    out << line << '\n';
  };
  std::vector<std::string> headings;
  for (const Column& c : columns) headings.emplace_back(c.heading);
  print_row(headings);
  for (const auto& row : rows) print_row(row);
}

}  // namespace

int print_results(const ResultsOptions& options, const ResultsPlaces& places, std::ostream& out, std::ostream& err) {
  std::optional<std::vector<ResultRecord>> records;
  if (options.all) {
    const std::optional<fs::path> dir = platform::class_results_directory(places.config_file);
    if (!dir) {
      err << "quillon: no results_directory: " << places.config_file.string() << " names none or cannot be read\n";
      return 1;
    }
    records = read_class(*dir, err);
    // One line per result in the order they were played, whoever played them.
    if (records) {
      std::stable_sort(records->begin(), records->end(),
                       [](const ResultRecord& a, const ResultRecord& b) { return a.when < b.when; });
    }
  } else if (places.own_file) {
    records = read_file(*places.own_file, err);
  } else {
    err << "quillon: no place for results: neither XDG_DATA_HOME nor HOME is an absolute path\n";
  }
  if (!records) return 1;

  if (options.since) {
    const std::optional<std::time_t> start = local_date_start(*options.since);
    std::erase_if(*records, [&](const ResultRecord& r) { return !start || result_time(r.when) < start; });
  }
  if (options.csv) {
    print_csv(*records, out);
  } else {
    print_table(*records, options.all, out);
  }
  return 0;
}

}  // namespace quillon
