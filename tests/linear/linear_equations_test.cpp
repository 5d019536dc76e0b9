// Topic 2, "Linear Equations": the thirteen layouts with their draws and
// adjustments, the letter of the unknown, and every possible equation read
// back and solved.
#include "modules/linear/linear_equations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/linear/expression.h"
#include "tests/linear/linear_topic.h"

namespace {

using linear_testing::open_topic;
using linear_testing::Rational;
using testing_support::Draw;

// Tests the equations topic from two sides. The scripted cases run the whole question screen with
// fixed draws and compare the printed equation and the solution shown after a wrong answer. The
// sweep skips the screen and calls equation_text with the coefficients and with signs given as -1
// or 1, then expect_solved_by evaluates both sides of the text as exact fractions. The cases
// therefore pin down the spacing and the adjustments of single layouts, while the sweep shows that
// the adjusted equations keep the intended solution.
struct EquationCase {
  const char* name;
  std::vector<Draw> draws;  // after the letter n
  std::string row10;        // from column 5
  // The drawn x with its sign: in layout_3 the draw 2 with sign draw 2 gives -2, and 3 * (-2) - 7
  // = -13. Layout 1 takes x from its own draw out of 999 and ignores the sign, so layout_1_a_tenth
  // expects 999 in spite of sign draw 2.
  int answer;
};

// Has to stay in the namespace of EquationCase for GoogleTest to find it and name the case in its
// reports.
void PrintTo(const EquationCase& c, std::ostream* out) { *out << c.name; }

class LinearEquationsProblem : public ::testing::TestWithParam<EquationCase> {};

TEST_P(LinearEquationsProblem, ShowsTheEquationAndExpectsItsSolution) {
  const EquationCase& c = GetParam();
  auto h = open_topic(2);
  h->random.script({{26, 14}});  // n
  h->random.script(c.draws);
  // One more than the solution is a wrong whole number for any case, also for a solution of 0 or
  // below, so the verdict has to reveal the expected value.
  h->keys().type(std::to_string(c.answer + 1)).enter();
  h->run();
  testing_support::expect_typed_question(
      *h,
      {{4, 7, "Linear Equations"}, {7, 5, "Solve for n in the"}, {8, 5, "following expression."}, {10, 5, c.row10}});
  linear_testing::expect_wrong_whole_verdict(*h, c.answer);
  // Layouts differ in how many draws they take after the layout number, so this also checks that
  // the extra ones were used.
  EXPECT_TRUE(h->random.done());
}

// The draws: a, b, x, c, the sign s, the sign of x, the layout, then the
// layout's own.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Layouts, LinearEquationsProblem,
    ::testing::Values(
        EquationCase{"layout_1_hundredths",
                     {{10, 7}, {10, 3}, {10, 2}, {10, 4}, {2, 1}, {2, 1}, {13, 1}, {999, 123}},
                     ".07n =   8.61", 123},
        EquationCase{"layout_1_a_tenth",
                     {{10, 10}, {10, 3}, {10, 2}, {10, 4}, {2, 2}, {2, 2}, {13, 1}, {999, 999}},
                     ".10n =  99.90", 999},
        EquationCase{"layout_2",
                     {{10, 7}, {10, 3}, {10, 2}, {10, 4}, {2, 1}, {2, 1}, {13, 2}},
                     " 7 +  3n =  13 ", 2},
        EquationCase{"layout_3",
                     {{10, 7}, {10, 3}, {10, 2}, {10, 4}, {2, 2}, {2, 2}, {13, 3}},
                     " 3n -  7 = -13 ", -2},
        EquationCase{"layout_4",
                     {{10, 10}, {10, 3}, {10, 2}, {10, 4}, {2, 2}, {2, 1}, {13, 4}},
                     " 3(n - 10) = -24 ", 2},
        EquationCase{"layout_5_pair_search",  // t = 2, the first pair b 5, c 2
                     {{10, 7}, {10, 3}, {10, 2}, {10, 4}, {2, 1}, {2, 1}, {13, 5}, {5, 3}, {5, 5}, {2, 2}, {2, 1}},
                     " 5(n -  3) =   2n", 5},
        EquationCase{"layout_5_a_raised",  // a s + x = 0: a raised to 5, t = -1, b 4, c -1
                     {{10, 7}, {10, 3}, {10, 2}, {10, 4}, {2, 1}, {2, 1}, {13, 5}, {5, 4}, {5, 4}, {2, 2}, {2, 1}},
                     " 4(n -  5) =  -1n", 4},
        EquationCase{"layout_6",
                     {{10, 2}, {10, 6}, {10, 5}, {10, 4}, {2, 1}, {2, 2}, {13, 6}},
                     "-18  =  6(n +  2)", -5},
        EquationCase{"layout_7_negative_c",  // t = 3 - 1 = 2, x t < 0: c = -2 with b 1
                     {{10, 7}, {10, 3}, {10, 2}, {10, 4}, {2, 1}, {2, 1}, {13, 7}, {5, 3}, {5, 1}, {2, 1}, {2, 2}},
                     " -2n =  1(n +  3)", -1},
        EquationCase{"layout_8",
                     {{10, 5}, {10, 3}, {10, 4}, {10, 2}, {2, 1}, {2, 1}, {13, 8}},
                     " 3n + 5  =  2n + 9 ", 4},
        EquationCase{"layout_8_c_raised_off_b",  // c = b = 3 becomes 4
                     {{10, 5}, {10, 3}, {10, 4}, {10, 3}, {2, 1}, {2, 1}, {13, 8}},
                     " 3n + 5  =  4n + 1 ", 4},
        EquationCase{"layout_9_c_raised_and_a_retried",  // c = s b = 4 becomes 5; d = 0 raises a to 4
                     {{10, 3}, {10, 4}, {10, 3}, {10, 4}, {2, 1}, {2, 1}, {13, 9}},
                     " 4 +  4n =  5n + 1 ", 3},
        EquationCase{"layout_10_retry_raises_a",  // d = 2 + 3 - 5 = 0: a becomes 3, c stays 5
                     {{10, 2}, {10, 3}, {10, 1}, {10, 5}, {2, 1}, {2, 1}, {13, 10}, {2, 1}},
                     " 3n + 3 =  1  +  5n", 1},
        EquationCase{"layout_11_retry_raises_a",  // d = 3 + 2 - 5 = 0: a becomes 3
                     {{10, 2}, {10, 3}, {10, 1}, {10, 5}, {2, 2}, {2, 2}, {13, 11}, {2, 2}},
                     " 3 -  3n =  1 -  5n", -1},
        EquationCase{"layout_12_right_side_zero",
                     {{10, 3}, {10, 5}, {10, 1}, {10, 2}, {2, 2}, {2, 1}, {13, 12}, {2, 1}},
                     " 3n - 5 +  2n =  0 ", 1},
        EquationCase{"layout_12_c_raised",  // a - c = 0: c raised to 4
                     {{10, 3}, {10, 5}, {10, 1}, {10, 3}, {2, 2}, {2, 1}, {13, 12}, {2, 2}},
                     " 3n - 5 -  4n = -6 ", 1},
        EquationCase{"layout_13",
                     {{10, 5}, {10, 3}, {10, 4}, {10, 2}, {2, 1}, {2, 1}, {13, 13}, {2, 1}},
                     " 3(n +  5) + n =  31 ", 4},
        EquationCase{"layout_13_b_raised",  // b = 1 with - n becomes 2
                     {{10, 5}, {10, 1}, {10, 4}, {10, 2}, {2, 1}, {2, 1}, {13, 13}, {2, 2}},
                     " 2(n +  5) - n =  14 ", 4}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(LinearEquationsProblem, TheLetterIsDrawnAgainForIAndLAndOAndTheSolutionIsCorrect) {
  auto h = open_topic(2);
  h->random.script({{26, 9}, {26, 12}, {26, 15}, {26, 1}});  // i, l, o, then a
  // Layout 2 with a 7, b 3 and x -2 has the right side 7 + 3 * (-2) = 1.
  h->random.script({{10, 7}, {10, 3}, {10, 2}, {10, 4}, {2, 1}, {2, 2}, {13, 2}});
  h->keys().type("-2").enter();
  h->run();
  EXPECT_EQ(h->at(7, 5, 18), "Solve for a in the");
  EXPECT_EQ(h->at(10, 5, 14), " 7 +  3a =  1 ");
  testing_support::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

// The equation in n, solved: exactly one n satisfies it, the expected x.
void expect_solved_by(const std::string& equation, int x) {
  // Named, not bound: the lambda captures them (clang 14 captures no structured binding).
  const linear_testing::Sides sides = linear_testing::sides_of(equation);
  const std::string_view left = sides.left;
  const std::string_view right = sides.right;
  const auto f = [&](Rational n) {
    // Only n has a value here, so the equation has to be written with that letter.
    const std::map<char, Rational> values{{'n', n}};
    return linear_testing::evaluate(left, values) - linear_testing::evaluate(right, values);
  };
  const Rational at0 = f(Rational(0));
  // For a linear equation the step from n = 0 to n = 1 is the coefficient of n, and a nonzero one
  // means a single solution. For 3n + 5 = 2n + 9 the difference is -4 at 0 and -3 at 1, so the
  // step is 1, and it reaches 0 at n = 4. A failed ASSERT_ leaves this helper but not the calling
  // test.
  ASSERT_NE(f(Rational(1)) - at0, Rational(0)) << equation << " loses its unknown";
  EXPECT_EQ(f(Rational(x)), Rational(0)) << equation << " for " << x;
}

TEST(LinearEquationsEveryDraw, EveryEquationHasExactlyItsDrawnSolution) {
  int equations = 0;
  for (int a = 1; a <= 10; ++a) {
    // Layout 1 uses a and x alone, so the other coefficients stay at 1, and x runs through the
    // range of its own draw.
    for (int x = 1; x <= 999; ++x) {
      expect_solved_by(linear::equation_text(1, {a, 1, 1, x, 1, 1}, 'n'), x);
      ++equations;
    }
  }
  for (int layout = 2; layout <= 13; ++layout) {
    // These two layouts find b and c from a, x and s: with a 3, x 5 and s -1, t is 2 and layout 5
    // takes b 5 and c 2, as 5 * 2 = 2 * 5. Only a, x and s are therefore varied, over the smaller
    // range of 1 to 5.
    if (layout == 5 || layout == 7) {
      for (int a = 1; a <= 5; ++a) {
        for (int x = -5; x <= 5; ++x) {
          for (int s = -1; s <= 1; s += 2) {
            // The size of x is drawn from 1 upwards and the sign separately, so 0 cannot occur.
            if (x == 0) continue;
            expect_solved_by(linear::equation_text(layout, {a, 1, 1, x, s, 1}, 'n'), x);
            ++equations;
          }
        }
      }
      continue;
    }
    // Layouts 10 to 13 draw a second sign. For the others the s2 loop runs once and 1 is passed
    // instead, so no equation is counted twice.
    const int s2_last = layout >= 10 ? 1 : -1;
    for (int a = 1; a <= 10; ++a) {
      for (int b = 1; b <= 10; ++b) {
        // Combinations that would cancel the unknown are included on purpose: layout 8 with b = c
        // = 3 has to come back with c raised to 4, or expect_solved_by reports the lost unknown.
        for (int c = 1; c <= 10; ++c) {
          for (int x = -10; x <= 10; ++x) {
            for (int s = -1; s <= 1; s += 2) {
              for (int s2 = -1; s2 <= s2_last; s2 += 2) {
                if (x == 0) continue;
                const std::string text = linear::equation_text(layout, {a, b, c, x, s, layout >= 10 ? s2 : 1}, 'n');
                expect_solved_by(text, x);
                // Failures inside expect_solved_by do not stop these loops, so the first one ends
                // the test here and names the layout, rather than being repeated for thousands of
                // combinations.
                if (::testing::Test::HasFailure()) FAIL() << "layout " << layout;
                ++equations;
              }
            }
          }
        }
      }
    }
  }
  // Layout 1 gives 10 * 999 = 9990. Layouts 2, 3, 4, 6, 8 and 9 give 10 * 10 * 10 * 20 * 2 = 40000
  // each, layouts 10 to 13 twice that for the second sign, and layouts 5 and 7 give 5 * 10 * 2 =
  // 100 each.
  EXPECT_EQ(equations, 9990 + 6 * 40000 + 4 * 80000 + 2 * 100);
}

}  // namespace
