#include "quillon/report/report_command.h"

#include "platform/locale_paper.h"
#include "platform/real/output_file.h"
#include "quillon/class_grid.h"
#include "quillon/report/report_dates.h"
#include "quillon/report/report_pdf.h"
#include "quillon/results_summary.h"
#include "quillon/text_columns.h"

namespace quillon {

namespace {

// The period the report covers: the one asked for, else from the first
// result to the last.
std::string period_covered(const ResultsSelection& select, const ClassGrid& grid) {
  const auto day = [](const std::string& date) { return long_date(date).substr(long_date(date).find(' ') + 1); };
  const std::string from = select.since ? day(*select.since) : report::long_day(grid.first);
  const std::string to = select.until ? day(*select.until) : report::long_day(grid.last);
  return from == to ? from : from + " to " + to;
}

}  // namespace

int make_report(const CommandLine& line, const ResultsPlaces& places, std::ostream& err, std::time_t now) {
  const ResultsSelection& select = line.results.select;
  // The file is checked before anything is read or made (the worksheets'
  // rules: nobody else's link followed, a replaced file keeping its owner).
  const platform::OutputOpening output = platform::OutputFile::open(line.report.file);
  if (!output.file) {
    err << "quillon: " << output.refusal << '\n';
    return 2;
  }
  CollectedResults got = collect_results(select, places, err);
  if (got.status != 0) return got.status;
  if (got.records.empty()) {
    const std::string period = period_text(select);
    err << "quillon: --report: no results" << (got.none_read || period.empty() ? "" : " " + period) << '\n';
    return 2;
  }
  report::ReportContent content;
  content.grid = make_class_grid(got.records);
  content.whole_class = select.all || !select.from.empty();
  content.below = line.report.below;
  content.period = period_covered(select, content.grid);
  content.left_out = std::move(got.left_out);
  content.made = report::long_day(now);
  const std::string pdf = report::report_pdf(content, platform::locale_paper_is_letter() ? report::letter : report::a4);
  if (pdf.empty()) {
    err << "quillon: --report: the PDF could not be made\n";
    return 1;
  }
  if (const std::optional<std::string> failure = output.file->write(pdf)) {
    err << "quillon: " << *failure << '\n';
    return 1;
  }
  return 0;
}

}  // namespace quillon
