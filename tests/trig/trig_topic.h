// The question-screen helpers opened on the trigonometry program, and the
// tables as the program fills them.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "modules/trig/trig_module.h"
#include "modules/trig/trig_tables.h"
#include "platform/cp437.h"
#include "tests/support/question_screen.h"

namespace trig_testing {

using testing_support::Text;

inline std::unique_ptr<testing_support::DrillHarness> open_topic(int topic_number) {
  return testing_support::open_topic(trig::make_module(), topic_number);
}

inline const trig::TrigTables& filled_tables() {
  static const trig::TrigTables tables = [] {
    trig::TrigTables t;
    t.fill();
    return t;
  }();
  return tables;
}

// An entry as a whole number of ten-thousandths.
inline long ten_thousandths(float v) { return std::lround(static_cast<double>(v) * 10000); }

// Rows first to last must read as these pictures (UTF-8, row `first` first,
// each from column L + 0), blanks elsewhere.
inline void expect_picture(const testing_support::DrillHarness& h, int first, const std::vector<std::string>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = first + static_cast<int>(i);
    std::string expected = std::string(static_cast<std::size_t>(h.L - 1), ' ') + rows[i];
    const std::string shown = platform::cp437_to_utf8(h.row(r));
    // The shown row without its trailing blanks against the picture's.
    const auto trimmed = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trimmed(shown), trimmed(expected)) << "row " << r;
  }
}

}  // namespace trig_testing
