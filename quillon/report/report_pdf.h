// The teacher's report as a PDF: the first page the class (the grid of
// students against topics coloured by their latest percentages, each
// topic's class mean and how many tried it as bars, the legend), then the
// topics to work on with the students below the threshold in each, then a
// page per student: each topic's percentages over time as a small line
// chart, the time spent each week as bars, and the totals.
#pragma once

#include <string>
#include <vector>

#include "quillon/class_grid.h"

namespace quillon::report {

struct ReportContent {
  ClassGrid grid;
  bool whole_class = false;  // a class's report, else a student's own
  int below = 60;
  std::string period;                 // "1 December 2026 to 21 December 2026"
  std::vector<std::string> left_out;  // a line each: a file or lines not read
  std::string made;                   // the date the report was made, "4 January 2027"
};

struct PageSize {
  double width;  // points
  double height;
};
inline constexpr PageSize a4{595.276, 841.890};
inline constexpr PageSize letter{612, 792};

// The PDF's bytes.
std::string report_pdf(const ReportContent& content, PageSize page);

}  // namespace quillon::report
