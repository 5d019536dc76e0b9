/*
 * Collects measurement rows and prints them as an aligned text table. Figures become text when
 * they are added, with the verdict stored beside them, so print() and all_passed() only read the
 * rows.
 */
#include "bench/result_table.h"

#include <algorithm>
#include <cstdio>

namespace bench {

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

namespace {

std::string with_unit(const std::string& number, const std::string& unit) {
  return unit.empty() ? number : number + " " + unit;
}

}  // namespace

void ResultTable::below(const std::string& measurement, double figure, double bound, const std::string& unit,
                        int decimals) {
  // The verdict uses the exact figure, not the printed one: 1.9996 with three decimals shows as
  // 2.000 against < 2.000 and passes, while 40 against 40 fails.
  rows_.push_back({measurement, with_unit(fixed(figure, decimals), unit),
                   "< " + with_unit(fixed(bound, decimals), unit), figure < bound});
}

void ResultTable::info(const std::string& measurement, double figure, const std::string& unit, int decimals) {
  rows_.push_back({measurement, with_unit(fixed(figure, decimals), unit), "", std::nullopt});
}

void ResultTable::missing(const std::string& measurement, const std::string& why, const std::string& target) {
  // A missing figure counts as failed, so a step that did not come cannot pass unnoticed.
  rows_.push_back({measurement, "n/a: " + why, target, false});
}

void ResultTable::print() const {
  // The starting widths are the lengths of the headings: measurement 11, figure 6, target 6.
  std::size_t w[3] = {11, 6, 6};
  for (const Row& r : rows_) {
    w[0] = std::max(w[0], r.measurement.size());
    w[1] = std::max(w[1], r.figure.size());
    w[2] = std::max(w[2], r.target.size());
  }
  const auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    std::printf("%-*s  %*s  %-*s  %s\n", static_cast<int>(w[0]), a.c_str(), static_cast<int>(w[1]), b.c_str(),
                static_cast<int>(w[2]), c.c_str(), d.c_str());
  };
  line("measurement", "figure", "target", "result");
  line(std::string(w[0], '-'), std::string(w[1], '-'), std::string(w[2], '-'), "------");
  for (const Row& r : rows_) line(r.measurement, r.figure, r.target, !r.passed ? "-" : *r.passed ? "pass" : "FAIL");
}

bool ResultTable::all_passed() const {
  // Rows without a verdict do not fail the run, and an empty table passes.
  return std::all_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.passed.value_or(true); });
}

}  // namespace bench
