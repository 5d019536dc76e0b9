#include "quillon/results_command.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/class_results.h"
#include "platform/results_file.h"
#include "quillon/results_summary.h"
#include "quillon/text_columns.h"
#include "suite/drill_programs.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

using platform::ResultRecord;

// The records of one file, or nothing (with the reason on `err`).
std::optional<std::vector<ResultRecord>> read_file(const fs::path& file, std::ostream& err) {
  const platform::ResultsRead read = platform::read_results_file(file);
  if (!read.text) {
    err << "quillon: " << shown_text(file.string()) << ": " << std::strerror(read.error) << '\n';
    return std::nullopt;
  }
  if (read.text->other_version) {
    err << "quillon: " << shown_text(file.string()) << ": written by a newer release of Quillon Drills\n";
    return std::nullopt;
  }
  return read.text->records;
}

// The student's own file; one that is not there yet (no topic finished)
// holds no results.
std::optional<std::vector<ResultRecord>> read_own_file(const fs::path& file, std::ostream& err) {
  std::error_code error;
  if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return std::vector<ResultRecord>{};
  return read_file(file, err);
}

// The class, within the reading budget; what was left out on one line of
// `err`, then a line for each file with damaged lines skipped.
std::optional<std::vector<ResultRecord>> read_class(const fs::path& dir, std::ostream& err) {
  platform::ClassResults read = platform::read_class_results(dir);
  if (!read.read) {
    std::istringstream lines(read.error);
    for (std::string line; std::getline(lines, line);) err << shown_text(line) << '\n';
    return std::nullopt;
  }
  if (read.left_out > 0) err << shown_text(platform::left_out_line(read)) << '\n';
  for (const platform::DamagedFile& file : read.damaged) err << shown_text(platform::damaged_line(file)) << '\n';
  return std::move(read.records);
}

// A text field of a CSV line, without control characters (shown as '?').
// One that a spreadsheet would take for a formula (a student may write
// anything into their own file) is kept as text.
std::string csv_text(const std::string& raw) {
  const std::string text = shown_text(raw);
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

// The table has fewer columns than the CSV (no correct answers, no time
// limit), so that a row fits an 80-column terminal.
struct Column {
  const char* heading;
  bool number;  // right-aligned, never cut
};

std::vector<Column> table_columns(bool with_user) {
  std::vector<Column> columns{{"When", false}};
  if (with_user) columns.push_back({"User", false});
  for (const Column c : {Column{"Program", false}, Column{"Topic", false}, Column{"Done", true}, Column{"Score", true},
                         Column{"Seconds", true}}) {
    columns.push_back(c);
  }
  return columns;
}

// A drill program of the suite by its short name ("geometry"), any other
// as it is written.
std::string program_cell(const std::string& program) {
  for (const suite::DrillProgram& p : suite::drill_programs) {
    if (p.program == program) return std::string(p.short_name);
  }
  return shown_text(program);
}

std::vector<std::string> table_row(const ResultRecord& r, bool with_user) {
  const LocalTime t = local_time(r.when);
  std::vector<std::string> row{t.date + " " + t.time};
  if (with_user) row.push_back(shown_text(r.user));
  for (std::string cell : {program_cell(r.program), std::to_string(r.topic_number) + " " + shown_text(r.topic),
                           std::to_string(r.answered), std::to_string(r.percent) + " %", std::to_string(r.seconds)}) {
    row.push_back(std::move(cell));
  }
  return row;
}

// Each column as wide as its widest cell, two blanks apart; while a row
// would be wider than line_columns, the widest text column narrower by
// one, down to its heading (the topic first, being the widest).
std::vector<std::size_t> fitted_widths(const std::vector<Column>& columns,
                                       const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const Column& c : columns) widths.push_back(std::strlen(c.heading));
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], text_width(row[i]));
  }
  std::size_t total = 2 * (widths.size() - 1);
  for (std::size_t w : widths) total += w;
  while (total > line_columns) {
    std::optional<std::size_t> widest;
    for (std::size_t i = 1; i < columns.size(); ++i) {
      if (columns[i].number || widths[i] <= std::strlen(columns[i].heading)) continue;
      if (!widest || widths[i] >= widths[*widest]) widest = i;
    }
    if (!widest) break;
    --widths[*widest];
    --total;
  }
  return widths;
}

void print_table(const std::vector<ResultRecord>& records, bool with_user, std::ostream& out) {
  const std::vector<Column> columns = table_columns(with_user);
  std::vector<std::vector<std::string>> rows;
  for (const ResultRecord& r : records) rows.push_back(table_row(r, with_user));
  const std::vector<std::size_t> widths = fitted_widths(columns, rows);
  const auto print_row = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string cell = columns[i].number ? cells[i] : cut_to_width(cells[i], widths[i]);
      const std::string pad(widths[i] - text_width(cell), ' ');
      line += i == 0 ? "" : "  ";
      line += columns[i].number ? pad + cell : cell + (i + 1 < cells.size() ? pad : "");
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
    std::error_code error;
    if (!dir && fs::symlink_status(places.config_file, error).type() == fs::file_type::not_found) {
      err << "quillon: --all: no class is set up on this machine.\n"
             "quillon: To set one up, as root: quillon --set-up-class DIR --teachers GROUP\n";
      return 1;
    }
    if (!dir) {
      err << "quillon: --all: no results_directory in " << shown_text(places.config_file.string()) << '\n';
      return 1;
    }
    records = read_class(*dir, err);
    // One line per result in the order they were played, whoever played them.
    if (records) {
      std::stable_sort(records->begin(), records->end(),
                       [](const ResultRecord& a, const ResultRecord& b) { return a.when < b.when; });
    }
  } else if (places.own_file) {
    records = read_own_file(*places.own_file, err);
  } else {
    err << "quillon: no results file: neither XDG_DATA_HOME nor HOME is an absolute path\n";
  }
  if (!records) return 1;

  const bool none_played = records->empty();
  if (options.since) {
    const std::optional<std::time_t> start = local_date_start(*options.since);
    std::erase_if(*records, [&](const ResultRecord& r) { return !start || result_time(r.when) < start; });
  }
  if (options.csv) {
    print_csv(*records, out);
  } else if (records->empty()) {
    out << (none_played ? "No results yet.\n" : "No results since " + *options.since + ".\n");
  } else {
    print_table(*records, options.all, out);
  }
  return 0;
}

}  // namespace quillon
