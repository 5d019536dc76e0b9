// Topic 6, "Evaluating Expressions": the seven kinds with their draws (the
// smaller x and factor of kinds 5 and 6, drawn only for an x other than 0),
// typed answers with a sign, and every shown expression evaluated exactly
// against the value expected.
#include "modules/intro/evaluating_expressions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/intro/intro_topic.h"
#include "tests/intro/side_value.h"

namespace {

using intro_testing::expect_typed_question;
using intro_testing::open_topic;
using intro_testing::Text;
using testing_support::Draw;

// One drawn expression: the scripted draws, the text expected on rows 10 and 11, and its value. An
// empty row11 means that the expression fits on one row.
struct ExpressionCase {
  const char* name;
  std::vector<Draw> draws;
  std::string row10;
  std::string row11;
  int value;
};

// GoogleTest finds this by its argument type and prints the case by name in a failure.
void PrintTo(const ExpressionCase& c, std::ostream* out) { *out << c.name; }

class ExpressionsProblem : public ::testing::TestWithParam<ExpressionCase> {};

// In the case power_of_x, a is drawn as 4 and c as 3, each one more than its value, and the last
// draw of 4 gives n = 3. The screen then shows 3xⁿ with x = 2, and 3 · 2³ = 24 is expected.
TEST_P(ExpressionsProblem, ShowsTheExpressionAndExpectsItsValue) {
  const ExpressionCase& c = GetParam();
  auto h = open_topic(6);
  h->random.script(c.draws);
  // 99999 is wrong in each case, as no value goes beyond 15625, so the verdict has to show the
  // expected one.
  h->keys().type("99999").enter();
  h->run();
  std::vector<Text> texts = {{4, 5, "Evaluating Expressions"},
                             {7, 0, "Evaluate the following expression"},
                             {8, 0, "using the given value(s)."},
                             {10, 2, c.row10}};
  if (!c.row11.empty()) texts.push_back({11, 2, c.row11});
  expect_typed_question(*h, texts);
  intro_testing::expect_wrong_typed_verdict(*h, c.value);
  // The script must be used up exactly: power_of_ax_at_x_zero_draws_no_smaller_x has no draw for a
  // smaller x, while the other cases of kinds 5 and 6 have one.
  EXPECT_TRUE(h->random.done());
}

// Draws: a, b, c (each 0 to 10 plus 1), the sign s (2 is minus), the sign of
// c (2 negates), the kind, then the kind's own.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Expressions, ExpressionsProblem,
    ::testing::Values(
        ExpressionCase{"power_of_x", {{11, 4}, {11, 1}, {11, 3}, {2, 1}, {2, 1}, {7, 1}, {4, 4}},
                       " 3xⁿ   when x =  2 and n = 3 ", "", 24},
        ExpressionCase{"largest_power_of_x", {{11, 11}, {11, 1}, {11, 11}, {2, 1}, {2, 2}, {7, 1}, {4, 4}},
                       "10xⁿ   when x = -10 and n = 3 ", "", -10000},
        ExpressionCase{"x_zero_to_the_power_zero", {{11, 6}, {11, 1}, {11, 1}, {2, 1}, {2, 1}, {7, 1}, {4, 1}},
                       " 5xⁿ   when x =  0 and n = 0 ", "", 5},
        ExpressionCase{"a_minus_bx", {{11, 8}, {11, 4}, {11, 5}, {2, 2}, {2, 2}, {7, 2}},
                       " 7 -  3x    when x = -4 ", "", 19},
        ExpressionCase{"zero_coefficients", {{11, 1}, {11, 1}, {11, 10}, {2, 1}, {2, 1}, {7, 2}},
                       " 0 +  0x    when x =  9 ", "", 0},
        ExpressionCase{"bx_plus_a", {{11, 11}, {11, 3}, {11, 6}, {2, 1}, {2, 2}, {7, 3}},
                       " 2x + 10    when x = -5 ", "", 0},
        ExpressionCase{"b_times_x_minus_a", {{11, 5}, {11, 7}, {11, 2}, {2, 2}, {2, 1}, {7, 4}},
                       " 6(x -  4)  when x =  1 ", "", -18},
        ExpressionCase{"power_of_ax_with_a_smaller_x",
                       {{11, 9}, {11, 1}, {11, 9}, {2, 1}, {2, 2}, {7, 5}, {6, 4}, {5, 2}, {4, 4}},
                       "(3x)ⁿ   when x = -2 and n = 3 ", "", -216},
        ExpressionCase{"power_of_ax_at_x_zero_draws_no_smaller_x",
                       {{11, 9}, {11, 1}, {11, 1}, {2, 1}, {2, 2}, {7, 5}, {6, 1}, {4, 1}},
                       "(0x)ⁿ   when x =  0 and n = 0 ", "", 1},
        ExpressionCase{"power_of_xy_on_two_rows",
                       {{11, 1}, {11, 1}, {11, 8}, {2, 1}, {2, 2}, {7, 6}, {6, 3}, {5, 3}, {4, 3}},
                       "(xy)ⁿ", "when x = -3, y = 2 and n = 2 ", 36},
        ExpressionCase{"largest_power_of_xy",
                       {{11, 1}, {11, 1}, {11, 11}, {2, 1}, {2, 1}, {7, 6}, {6, 6}, {5, 5}, {4, 4}},
                       "(xy)ⁿ", "when x =  5, y = 5 and n = 3 ", 15625},
        ExpressionCase{"b_times_x_plus_a_minus_x",
                       {{11, 6}, {11, 4}, {11, 3}, {2, 1}, {2, 1}, {7, 7}, {2, 2}},
                       " 3(x +  5) - x    when x =  2 ", "", 19}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(ExpressionsProblem, ANegativeValueTypedWithItsSign) {
  auto h = open_topic(6);
  // With a = 4, b = 6, x = 1 and the minus sign the value is 6 · (1 - 4) = -18.
  h->random.script({{11, 5}, {11, 7}, {11, 2}, {2, 2}, {2, 1}, {7, 4}});  // 6(x - 4) at 1
  h->keys().type("-18").enter();
  h->run();
  intro_testing::expect_correct_verdict(*h);
}

// The number after "x =", "y =" or "n =" in the text.
long shown_value(const std::string& text, const std::string& name) {
  // In "when x = -3, y = 2" the number begins after the name and the two characters " ="; stol
  // skips the blank and stops at the comma.
  const std::size_t at = text.find(name + " =");
  EXPECT_NE(at, std::string::npos) << name << " in " << text;
  return std::stol(text.substr(at + name.size() + 2));
}

// Every expression of every draw, evaluated from what the screen shows,
// gives the value expected, which fits the answer field of eight.
TEST(Expressions, EveryShownExpressionHasTheExpectedValue) {
  long largest = 0;
  for (int kind = 1; kind <= 7; ++kind) {
    // Kinds 5 and 6 raise a whole product to a power, and their a and x stay within 5; with 10 and
    // 10 the cube would be 1000000.
    const bool small = kind == 5 || kind == 6;
    for (int a = 0; a <= (small ? 5 : 10); ++a) {
      for (int b = 0; b <= 10; ++b) {
        for (int c = (small ? -5 : -10); c <= (small ? 5 : 10); ++c) {
          for (int n = 0; n <= 3; ++n) {
            for (const int s : {1, -1}) {
              for (const int t : {1, -1}) {
                const intro::Expression e = intro::expression(kind, a, b, c, n, s, t);
                const std::string shown = e.row10 + " " + e.row11;
                SCOPED_TRACE(platform::cp437_to_utf8(shown));
                intro_testing::Letters letters;
                letters.x = shown_value(shown, "x");
                EXPECT_EQ(letters.x, c);
                // n is read from the text for kinds 1, 5 and 6 and y for kind 6 alone; otherwise
                // the letter keeps its default.
                if (kind == 1 || small) {
                  letters.n = shown_value(shown, "n");
                  EXPECT_EQ(letters.n, n);
                }
                if (kind == 6) letters.y = shown_value(shown, "y");
                const std::size_t when = shown.find("when");
                // The part before "when" is what gets evaluated; for kind 6 that is row10, since
                // row11 starts with the word.
                const std::string expression = shown.substr(0, when);
                // Side works the value out from the displayed characters, so a wrong sign or
                // coefficient on the screen shows up even if e.value is right.
                EXPECT_EQ(intro_testing::Side(expression, letters).value(), e.value);
                // The rows are in code page 437, one byte a character, so size() counts screen
                // columns: 38 of them from column 2 reach column 39.
                EXPECT_LE(e.row10.size(), 38u);
                largest = std::max(largest, static_cast<long>(std::abs(e.value)));
              }
            }
          }
        }
      }
    }
  }
  // Reached by (5 · 5)³ in kinds 5 and 6; as a negative value it takes six characters.
  EXPECT_EQ(largest, 15625);
}

}  // namespace
