// The question-screen helpers opened on the trigonometry program, and the
// tables as the program fills them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "modules/trig/trig_answer.h"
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

// A value as a whole number of hundredths.
inline long hundredths(double v) { return std::lround(v * 100); }

// Function f of d degrees in long double with the exact pi: a calculator's.
inline long double calculator(int f, int d) {
  const long double x = d * std::numbers::pi_v<long double> / 180;
  return f == trig::sine ? std::sin(x) : f == trig::cosine ? std::cos(x) : std::tan(x);
}
// A calculator's value to two decimals, in hundredths, rounded half up.
inline long calculator_hundredths(long double v) { return std::lround(std::floor(100 * v + 0.5L)); }
// How far 100 v lies from the nearest half: a value that lies well away from
// every half rounds to the same hundredths in any precision better than it.
inline long double off_half(long double v) { return std::fabs(100 * v - std::floor(100 * v) - 0.5L); }

// Of every answer of two decimals from 0.10 below the lower right answer to
// 0.10 above the higher, typed as a student would ("1145.97"), exactly the
// value from the tables and the exact value are judged right.
inline ::testing::AssertionResult accepts_exactly_its_two_values(const trig::TrigAnswer& answer) {
  const long table = hundredths(answer.correct_value);
  const long exact = hundredths(answer.exact_value);
  for (long n = std::max(0L, std::min(table, exact) - 10); n <= std::max(table, exact) + 10; ++n) {
    const std::string cents = std::to_string(100 + n % 100);
    const std::string text = std::to_string(n / 100) + "." + cents.substr(1);
    const bool right = n == table || n == exact;
    if (trig::trig_answer_accepted(text, answer) != right) {
      return ::testing::AssertionFailure() << text << (right ? " judged wrong" : " judged right") << " (tables "
                                           << table << ", exact " << exact << " hundredths)";
    }
  }
  return ::testing::AssertionSuccess();
}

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
