#include "drillkit/judging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace drillkit {
namespace {

struct Case {
  const char* text;
  AnswerMode mode;
  Judging judging;
  int expected;
  float expected_decimal;
  bool correct;
};

TEST(Judging, TypedTextsAcrossModesAndVariants) {
  const AnswerMode C = AnswerMode::choice, W = AnswerMode::whole, D = AnswerMode::decimal;
  const Judging S = Judging::standard, P = Judging::polynomial, Li = Judging::linear, G = Judging::geometry;
  const Case cases[] = {
      // Whole numbers: signs before the digits, blanks anywhere.
      {"-7    ", W, S, -7, 0, true},
      {"-07   ", W, S, -7, 0, true},
      {" -7   ", W, S, -7, 0, true},
      {"- 7   ", W, S, -7, 0, true},
      {"1 2   ", W, S, 12, 0, true},
      {"+12   ", W, S, 12, 0, true},
      {"7-    ", W, S, -7, 0, false},
      {"--7   ", W, S, -7, 0, false},
      {"+-7   ", W, S, -7, 0, false},
      {"-7-   ", W, S, -7, 0, false},
      {"      ", W, S, 0, 0, false},
      {"******", W, S, 0, 0, false},  // a time-out has no digit
      // Decimals: within single precision's inexactness, one point, no sign after it.
      {"2.24    ", D, S, 0, 2.24f, true},
      {"2.2.4   ", D, S, 0, 2.24f, false},
      {"2.240.  ", D, S, 0, 2.24f, false},
      {".5      ", D, S, 0, 0.5f, true},
      {"1.410   ", D, S, 0, 1.41f, true},
      {"01.41   ", D, S, 0, 1.41f, true},
      {"1.4     ", D, S, 0, 1.41f, false},
      {"1.42    ", D, S, 0, 1.41f, false},
      {"1.-5    ", D, S, 0, 1.5f, false},
      // The linear variant matches negative decimals on their magnitude, and an exact 0.
      {"-2.5    ", D, Li, 0, -2.5f, true},
      {"-2.5    ", D, S, 0, -2.5f, false},
      {"0       ", D, Li, 0, 0.0f, true},
      {"-0.0    ", D, Li, 0, 0.0f, true},
      {"0.01    ", D, Li, 0, 0.0f, false},
      // The polynomial variant compares whole numbers, with the format checks.
      {"-3 ", W, P, -3, 0, true},
      {"3- ", W, P, -3, 0, false},
      {"2.5", D, P, 2, 2.5f, false},
      // The geometry variant has no format checks: a text without digits reads as 0.
      {"*****", W, G, 0, 0, true},
      {"*****", W, G, 90, 0, false},
      {"   45", W, G, 45, 0, true},
      {"2", C, G, 2, 0, true},
      {"3", C, S, 2, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(judge_answer(c.text, c.mode, c.judging, c.expected, c.expected_decimal), c.correct)
        << "'" << c.text << "' mode " << static_cast<int>(c.mode) << " variant " << static_cast<int>(c.judging);
  }
}

// The value of a typed text is the double nearest to its decimal, as the C
// library's strtod reads it (correctly rounded; the tests run in the C
// locale).
TEST(Judging, AnswerValueIsTheNearestDouble) {
  const auto nearest = [](const std::string& digits) { return std::strtod(digits.c_str(), nullptr); };
  const struct {
    const char* typed;
    const char* decimal;
  } cases[] = {
      {"2.24", "2.24"},
      {"-0.7", "-0.7"},
      {"0.7", "0.7"},
      {"1 2 . 5", "12.5"},
      {"+3.", "3."},
      {".1", ".1"},
      {"-", "0"},
      {"", "0"},
      {"99999.99", "99999.99"},
      {"0.000001", "0.000001"},
      {"123456789012345", "123456789012345"},
      {"1234567890.12345", "1234567890.12345"},
      {"12345678901234567890", "12345678901234567890"},
      {"0.1234567890123456789", "0.1234567890123456789"},
      {"0.00000000000000000000000123", "0.00000000000000000000000123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(answer_value(c.typed), nearest(c.decimal)) << c.typed;
    EXPECT_FALSE(std::signbit(answer_value(c.typed)) && nearest(c.decimal) == 0) << c.typed;
  }
  // Every hundredth an answer field of eight can hold.
  for (int hundredths = 0; hundredths <= 9999999; hundredths += 997) {
    const std::string text = std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
                             std::to_string(hundredths % 10);
    EXPECT_EQ(answer_value(text), nearest(text)) << text;
  }
}

TEST(Judging, PicturesOfTheCorrectAnswer) {
  EXPECT_EQ(answer_picture(Judging::standard, AnswerMode::choice), "#");
  EXPECT_EQ(answer_picture(Judging::standard, AnswerMode::whole), "######");
  EXPECT_EQ(answer_picture(Judging::standard, AnswerMode::decimal), "####.##");
  EXPECT_EQ(answer_picture(Judging::polynomial, AnswerMode::whole), "###");
  EXPECT_EQ(answer_picture(Judging::linear, AnswerMode::whole), "#####");
  EXPECT_EQ(answer_picture(Judging::linear, AnswerMode::decimal), "#####.##");
  EXPECT_EQ(answer_picture(Judging::geometry, AnswerMode::whole), "#####");
}

}  // namespace
}  // namespace drillkit
