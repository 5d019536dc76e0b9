#include "quillon/results_command.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "quillon/class_grid.h"
#include "quillon/class_grid_text.h"
#include "quillon/results_csv.h"
#include "quillon/results_summary.h"
#include "quillon/text_columns.h"
#include "suite/drill_programs.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

using platform::ResultRecord;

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
  const CollectedResults got = collect_results(options.select, places, err);
  if (got.status != 0) return got.status;
  const std::vector<ResultRecord>& records = got.records;
  const bool with_user = options.select.all || !options.select.from.empty();
  if (options.csv) {
    print_csv(records, out);
  } else if (records.empty()) {
    const std::string period = period_text(options.select);
    out << (got.none_read || period.empty() ? "No results yet.\n" : "No results " + period + ".\n");
  } else if (options.summary) {
    print_class_grid(make_class_grid(records), out);
  } else {
    print_table(records, with_user, out);
  }
  return 0;
}

}  // namespace quillon
