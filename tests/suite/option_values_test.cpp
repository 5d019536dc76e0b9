// The command lines' values read and shown alike: a whole number within its
// limits, a value quoted in a message (clean, cut to fit the line), and the
// columns a text takes on the terminal.
#include "suite/option_values.h"

#include <gtest/gtest.h>

#include <string>

#include "suite/option_scanner.h"
#include "suite/text_columns.h"

namespace {

std::string refusal(std::string_view value, int low, int high) {
  try {
    suite::number_in("--n", value, low, high);
  } catch (const suite::OptionError& e) {
    return e.message;
  }
  return "taken";
}

TEST(NumberIn, TakesPlainDigitsWithinItsLimits) {
  EXPECT_EQ(suite::number_in("--n", "0", 0, 9), 0);
  EXPECT_EQ(suite::number_in("--n", "007", 0, 9), 7);
  EXPECT_EQ(suite::number_in("--n", "2147483647", 0, 2147483647), 2147483647);
}

TEST(NumberIn, RefusesAnythingElseSayingItsLimits) {
  const struct {
    std::string value;
    std::string message;
  } cases[] = {
      {"", "--n takes 1 to 40, not ''"},
      {"41", "--n takes 1 to 40, not '41'"},
      {"0", "--n takes 1 to 40, not '0'"},
      {"+5", "--n takes 1 to 40, not '+5'"},
      {"-5", "--n takes 1 to 40, not '-5'"},
      {" 5", "--n takes 1 to 40, not ' 5'"},
      {"5x", "--n takes 1 to 40, not '5x'"},
      {"2147483648", "--n takes 1 to 40, not '2147483648'"},
      {std::string(40, '9'), "--n takes 1 to 40, not '99999999999999\u2026'"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.value, 1, 40), c.message) << c.value;
}

TEST(QuotedValue, ShowsControlCharactersAsQuestionMarksAndCutsLongValues) {
  EXPECT_EQ(suite::quoted_value("a\x1b[2Jb"), "'a?[2Jb'");
  EXPECT_EQ(suite::quoted_value("fifteen columns"), "'fifteen columns'");
  EXPECT_EQ(suite::quoted_value("sixteen columns!"), "'sixteen column\u2026'");
  // Wide characters take two columns each: seven fit before the "…".
  EXPECT_EQ(suite::quoted_value("\u6F22\u6F22\u6F22\u6F22\u6F22\u6F22\u6F22\u6F22"),
            "'\u6F22\u6F22\u6F22\u6F22\u6F22\u6F22\u6F22\u2026'");
}

TEST(TextColumns, CountsWideCharactersTwiceAndCutsFromEitherEnd) {
  EXPECT_EQ(suite::text_width("\u00e9t\u00e9"), 3u);
  EXPECT_EQ(suite::text_width("\u6F22x"), 3u);
  EXPECT_EQ(suite::cut_start_to_width("short", 20), "short");
  EXPECT_EQ(suite::cut_start_to_width("a-long-directory/sheet.pdf", 12), "\u2026y/sheet.pdf");
  EXPECT_EQ(suite::cut_start_to_width("\u6F22\u6F22\u6F22.pdf", 7), "\u2026\u6F22.pdf");
  EXPECT_EQ(suite::cut_start_to_width("\u6F22\u6F22\u6F22.pdf", 6), "\u2026.pdf");
  EXPECT_EQ(suite::cut_start_to_width("anything", 0), "");
}

}  // namespace
