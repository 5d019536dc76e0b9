// Topic 3, "Absolute Values": the expression, the sign of a taken from a
// random fraction, the redraw of a zero difference, typed answers with a
// sign, and the values over every draw.
#include "modules/intro/absolute_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/intro/intro_topic.h"

namespace {

using intro_testing::expect_typed_question;
using intro_testing::open_topic;
using intro_testing::Text;
using testing_support::Draw;

std::vector<Text> question(const std::string& expression) {
  return {{4, 8, "Absolute Values"},
          {8, 4, "What is the answer to the"},
          {9, 4, "following expression?"},
          {11, 9, expression}};
}

TEST(AbsoluteValuesProblem, AHalfNegatesAAndTheWrongAnswerShowsTheValue) {
  auto h = open_topic(3);
  h->random.script({{20, 5}, {20, 12}, {0, 0.5f}, {2, 2}, {2, 2}});  // -5, minus, 12
  h->keys().type("7").enter();
  h->run();
  expect_typed_question(*h, question("│-5│ - │ 12│"));
  intro_testing::expect_wrong_typed_verdict(*h, -7);
  EXPECT_TRUE(h->random.done());
}

// Equal absolute values in a difference are drawn again, signs and operator too.
TEST(AbsoluteValuesProblem, AZeroDifferenceIsDrawnAgainAndANegativeAnswerIsTyped) {
  auto h = open_topic(3);
  // clang-format off
  h->random.script({
      {20, 7}, {20, 7}, {0, 0.4999f}, {2, 2}, {2, 1},  // │ 7│ - │-7│ is 0
      {20, 3}, {20, 12}, {0, 0.25f}, {2, 2}, {2, 1},   // │ 3│ - │-12│
  });
  // clang-format on
  h->keys().type("-9").enter();
  h->run();
  expect_typed_question(*h, question("│ 3│ - │-12│"));
  intro_testing::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

TEST(AbsoluteValuesProblem, TheLargestSumTypedWithAPlusSign) {
  auto h = open_topic(3);
  h->random.script({{20, 20}, {20, 20}, {0, 0.9999f}, {2, 1}, {2, 2}});  // -20, plus, 20
  h->keys().type("+40").enter();
  h->run();
  expect_typed_question(*h, question("│-20│ + │ 20│"));
  intro_testing::expect_correct_verdict(*h);
}

// The answers shown run from -19 to 40, well inside the field of five.
TEST(AbsoluteValuesExpressions, EveryShownValueIsNotZeroAndLiesFromMinus19To40) {
  int lowest = 0, highest = 0;
  for (int a = -20; a <= 20; ++a) {
    for (int b = -20; b <= 20; ++b) {
      for (int o = 1; o <= 2; ++o) {
        if (a == 0 || b == 0) continue;
        const int magnitude_a = a < 0 ? -a : a, magnitude_b = b < 0 ? -b : b;
        const int e = intro::absolute_values_value(a, o, b);
        EXPECT_EQ(e, o == 1 ? magnitude_a + magnitude_b : magnitude_a - magnitude_b);
        if (e == 0) continue;  // drawn again
        lowest = std::min(lowest, e);
        highest = std::max(highest, e);
      }
    }
  }
  EXPECT_EQ(lowest, -19);
  EXPECT_EQ(highest, 40);
}

}  // namespace
