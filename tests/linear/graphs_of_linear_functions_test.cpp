// Topic 1, "Graphs of Linear Functions": the slope and Y-intercept questions
// in the three forms of a line's equation, the points on a line with their
// rounding, and every possible draw read back from the screen and solved.
#include "modules/linear/graphs_of_linear_functions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "drillkit/judging.h"
#include "drillkit/number_text.h"
#include "tests/linear/expression.h"
#include "tests/linear/linear_topic.h"
#include "tests/support/recording_context.h"

namespace {

using linear_testing::draw;
using linear_testing::open_topic;
using linear_testing::Rational;
using testing_support::Draw;
using testing_support::Text;

// Tests the graphs topic in two ways. The scripted cases fix the random draws, type an answer on
// the question screen and compare the printed rows and the verdict with the case. The sweeps call
// pose directly over the full range of the draws, read the printed equation back as exact
// fractions through equation_on_row and line_form, and work out the answer from that text, so the
// topic's own arithmetic is not reused. A script has to list its draws in the order the topic asks
// for them, with the kind of question first.
const Text heading{4, 4, "Graphs of Linear Functions"};

struct SlopeCase {
  const char* name;
  std::vector<Draw> draws;  // after the kind
  std::string row7;
  std::string row8;
  // The signed value for the line as printed, which can differ from the sign drawn: form 2 prints
  // y + 5 = -3x when b has sign draw 1, so the intercept is -5, and form 3 prints y - 3x = 5 when
  // m has sign draw 2, so the slope is 3.
  int answer;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SlopeCase. Reports then show the case name instead of the raw bytes of the struct.
void PrintTo(const SlopeCase& c, std::ostream* out) { *out << c.name; }

class GraphsSlopeOrIntercept : public ::testing::TestWithParam<SlopeCase> {};

// A student who slips on the sign is judged wrong and shown the answer.
TEST_P(GraphsSlopeOrIntercept, ShowsTheEquationAndJudgesTheLineShown) {
  const SlopeCase& c = GetParam();
  auto h = open_topic(1);
  // The first draw picks the kind of question, 1 for slope or intercept and 2 for a point, so it
  // is queued ahead of the case's own draws.
  h->random.script({{2, 1}});
  h->random.script(c.draws);
  // Negating gives a wrong answer only because the answer is not zero, which holds as m and b are
  // drawn from 1 upwards.
  h->keys().type(std::to_string(-c.answer)).enter();
  h->run();
  testing_support::expect_typed_question(*h, {heading, {7, 2, c.row7}, {8, 2, c.row8}});
  linear_testing::expect_wrong_whole_verdict(*h, c.answer);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Graphs, GraphsSlopeOrIntercept,
    ::testing::Values(
        // m 3, b 5, the signs of m and b, slope (1) or intercept (2), the form
        SlopeCase{"form_1_intercept", {{9, 3}, {9, 5}, {2, 1}, {2, 2}, {2, 2}, {3, 1}},
                  "What is the Y-intercept of a line", "whose equation is y = 3x - 5?", -5},
        SlopeCase{"form_1_negative_slope", {{9, 3}, {9, 5}, {2, 2}, {2, 2}, {2, 1}, {3, 1}},
                  "What is the slope of a line", "whose equation is y = -3x - 5?", -3},
        SlopeCase{"form_2_intercept_turned", {{9, 3}, {9, 5}, {2, 2}, {2, 1}, {2, 2}, {3, 2}},
                  "What is the Y-intercept of a line", "whose equation is y + 5 = -3x?", -5},
        SlopeCase{"form_2_slope", {{9, 3}, {9, 5}, {2, 2}, {2, 1}, {2, 1}, {3, 2}},
                  "What is the slope of a line", "whose equation is y + 5 = -3x?", -3},
        SlopeCase{"form_3_slope_turned", {{9, 3}, {9, 5}, {2, 2}, {2, 1}, {2, 1}, {3, 3}},
                  "What is the slope of a line", "whose equation is y - 3x = 5?", 3},
        SlopeCase{"form_3_negative_intercept", {{9, 9}, {9, 1}, {2, 1}, {2, 2}, {2, 2}, {3, 3}},
                  "What is the Y-intercept of a line", "whose equation is y + 9x = -1?", -1}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(GraphsSlopeOrIntercept, TheSlopeWithItsSignIsCorrect) {
  auto h = open_topic(1);
  // In form 3 the x term stands on the left, so a printed + 3x means a slope of -3.
  h->random.script({{2, 1}, {9, 3}, {9, 5}, {2, 1}, {2, 1}, {2, 1}, {3, 3}});  // y + 3x = 5
  h->keys().type("-3").enter();
  h->run();
  testing_support::expect_correct_verdict(*h);
}

struct PointCase {
  const char* name;
  std::vector<Draw> draws;  // after the kind
  std::string row7;
  std::string row8;
  // Kept as text because the spelling is under test: 0 and 0.00 both have to count as zero, and
  // -.99 comes without a leading zero.
  std::string typed;
  bool correct;
  // Read only when correct is false. It fills eight columns, so 1.13 needs four blanks in front.
  std::string shown_answer;  // in a wrong verdict
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

class GraphsPointOnGraph : public ::testing::TestWithParam<PointCase> {};

TEST_P(GraphsPointOnGraph, ShowsThePointAndJudgesItsCoordinate) {
  const PointCase& c = GetParam();
  auto h = open_topic(1);
  h->random.script({{2, 2}});
  h->random.script(c.draws);
  h->keys().type(c.typed).enter();
  h->run();
  // The wording of row 9 follows from row 7: "(x, 2 )" contains "x," and asks for x, while "( 7
  // ,y)" does not and asks for y.
  testing_support::expect_typed_question(
      *h, {heading,
           {7, 2, c.row7},
           {8, 2, c.row8},
           {9, 2, c.row7.find("x,") != std::string::npos ? "find the value of x to two" : "find the value of y to two"},
           {10, 2, "decimal places."}});
  if (c.correct) {
    testing_support::expect_correct_verdict(*h);
  } else {
    testing_support::expect_wrong_verdict(*h, c.shown_answer);
  }
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Graphs, GraphsPointOnGraph,
    ::testing::Values(
        // m, b, the signs of m, b and the point, x (1) or y (2) asked, p, the form
        PointCase{"floor_not_truncation",  // x = -1 exactly: truncation would give -0.99
                  {{9, 1}, {9, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {20, 2}, {3, 3}},
                  "If the point (x, 2 ) is on the", "graph of equation y + 1x = 1,", "-.99", false, "   -1.00"},
        PointCase{"floor_typed_right",
                  {{9, 1}, {9, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {20, 2}, {3, 3}},
                  "If the point (x, 2 ) is on the", "graph of equation y + 1x = 1,", "-1", true, ""},
        PointCase{"nine_eighths_is_not_one",  // 1.125 rounds up to 1.13
                  {{9, 8}, {9, 5}, {2, 1}, {2, 2}, {2, 1}, {2, 1}, {20, 4}, {3, 1}},
                  "If the point (x, 4 ) is on the", "graph of equation y = 8x - 5,", "1", false, "    1.13"},
        PointCase{"half_upwards_below_zero",  // -1.125 rounds up to -1.12
                  {{9, 8}, {9, 5}, {2, 1}, {2, 1}, {2, 2}, {2, 1}, {20, 4}, {3, 1}},
                  "If the point (x,-4 ) is on the", "graph of equation y = 8x + 5,", "-1.12", true, ""},
        PointCase{"answer_zero_typed_0",
                  {{9, 3}, {9, 5}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {20, 5}, {3, 1}},
                  "If the point (x, 5 ) is on the", "graph of equation y = 3x + 5,", "0", true, ""},
        PointCase{"answer_zero_typed_0.00",
                  {{9, 3}, {9, 5}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {20, 5}, {3, 1}},
                  "If the point (x, 5 ) is on the", "graph of equation y = 3x + 5,", "0.00", true, ""},
        PointCase{"answer_zero_shown",
                  {{9, 3}, {9, 5}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {20, 5}, {3, 1}},
                  "If the point (x, 5 ) is on the", "graph of equation y = 3x + 5,", ".01", false, "    0.00"},
        PointCase{"y_whole_typed_26.00",
                  {{9, 3}, {9, 5}, {2, 1}, {2, 1}, {2, 1}, {2, 2}, {20, 7}, {3, 1}},
                  "If the point ( 7 ,y) is on the", "graph of equation y = 3x + 5,", "26.00", true, ""},
        PointCase{"y_whole_typed_26",
                  {{9, 3}, {9, 5}, {2, 1}, {2, 1}, {2, 1}, {2, 2}, {20, 7}, {3, 1}},
                  "If the point ( 7 ,y) is on the", "graph of equation y = 3x + 5,", "26", true, ""},
        PointCase{"y_in_form_2",  // y - 5 = -3x at x = -7: y = 26
                  {{9, 3}, {9, 5}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {20, 7}, {3, 2}},
                  "If the point (-7 ,y) is on the", "graph of equation y - 5 = -3x,", "-26", false, "   26.00"},
        PointCase{"x_in_form_3_with_a_minus_right_side",  // y - 2x = -9 at y = 20: x = 14.5
                  {{9, 2}, {9, 9}, {2, 2}, {2, 2}, {2, 1}, {2, 1}, {20, 20}, {3, 3}},
                  "If the point (x, 20 ) is on the", "graph of equation y - 2x = -9,", "14.5", true, ""}),
    [](const auto& test) {
      // GoogleTest allows only letters, digits and underscores in these names, so
      // answer_zero_typed_0.00 becomes answer_zero_typed_0_00, which still differs from
      // answer_zero_typed_0.
      std::string name = test.param.name;
      for (char& ch : name) if (ch == '.') ch = '_';
      return name;
    });
// clang-format on

// ---- Every draw, read back from the screen.

// The coefficients of y, x and 1 in left - right of an equation in x and y.
struct LineForm {
  Rational y, x, one;
};

LineForm line_form(const std::string& equation) {
  // Named, not bound: the lambda captures them (clang 14 captures no structured binding).
  const linear_testing::Sides sides = linear_testing::sides_of(equation);
  const std::string_view left = sides.left;
  const std::string_view right = sides.right;
  // Left minus right is zero exactly for the points on the line. As the equation is linear, its
  // values at three points are enough to recover the coefficients.
  const auto f = [&](long long x, long long y) {
    const std::map<char, Rational> values{{'x', Rational(x)}, {'y', Rational(y)}};
    return linear_testing::evaluate(left, values) - linear_testing::evaluate(right, values);
  };
  const Rational one = f(0, 0);
  // For y - 3x = 5, f(0, 0) is -5, f(0, 1) is -4 and f(1, 0) is -8, which gives y 1, x -3 and one
  // -5. The values have to stay in the field order of LineForm.
  return {f(0, 1) - one, f(1, 0) - one, one};
}

// The equation as printed from "y" to the character before `end`: its
// terms one blank apart, nothing left of the step back.
std::string equation_on_row(const std::string& row, const std::string& before, char end) {
  // The text in before has to end in "y ", since the start is found by stepping back two
  // characters from its end. The checks here are EXPECT_ because the ASSERT_ macros return without
  // a value and do not compile in a function that returns a string.
  const std::size_t from = row.find(before);
  EXPECT_NE(from, std::string::npos) << row;
  const std::size_t start = from + before.size() - 2;  // at the "y"
  const std::size_t stop = row.find(end, start);
  EXPECT_NE(stop, std::string::npos) << row;
  const std::string equation = row.substr(start, stop - start);
  EXPECT_EQ(equation.find("  "), std::string::npos) << row;
  EXPECT_NE(equation.back(), ' ') << row;
  EXPECT_EQ(row.find_first_not_of(' ', stop + 1), std::string::npos) << row;
  return equation;
}

// Integer division drops the fraction towards zero, so a negative value is rounded up in size
// before its sign is restored: -199/2 gives (199 + 1) / 2 = 100 and thus -100, where plain
// division would give -99. This relies on a positive denominator.
long long floor_of(Rational r) { return r.n >= 0 ? r.n / r.d : -((-r.n + r.d - 1) / r.d); }

// Cents as a student types them: "-1.00", "14.50".
std::string cents_text(long long cents) {
  const long long size = cents < 0 ? -cents : cents;
  // Adding 100 and dropping the first digit keeps a leading zero: 5 cents become 105 and then
  // "05".
  const std::string decimals = std::to_string(100 + size % 100).substr(1);
  // The sign is written separately because the whole part of an amount such as -50 cents is 0 and
  // would lose it; the result is "-0.50".
  return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "." + decimals;
}

TEST(GraphsEveryDraw, TheSlopeOrInterceptAskedIsTheOneOfTheEquationShown) {
  testing_support::RecordingContext ctx;
  linear::GraphsOfLinearFunctions topic;
  int problems = 0;
  for (int m = 1; m <= 9; ++m) {
    for (int b = 1; b <= 9; ++b) {
      for (int sm = 1; sm <= 2; ++sm) {
        for (int sb = 1; sb <= 2; ++sb) {
          for (int w = 1; w <= 2; ++w) {
            for (int form = 1; form <= 3; ++form) {
              ctx.random.script({{2, 1}, draw(9, m), draw(9, b), draw(2, sm), draw(2, sb), draw(2, w), draw(3, form)});
              const drillkit::Question question = topic.pose(ctx);
              // Scripts are appended to one another, so a draw left over here would be taken by
              // the next round of the loop.
              ASSERT_TRUE(ctx.random.done());
              const std::string row7 = ctx.row(7);
              const std::string row8 = ctx.row(8);
              SCOPED_TRACE(row8);
              const LineForm line = line_form(equation_on_row(row8, "whose equation is y ", '?'));
              // With the coefficient of y at 1 the line reads y + x-term + constant = 0, so the
              // slope and the intercept are the other two coefficients negated, with no division.
              ASSERT_EQ(line.y, Rational(1));
              const Rational asked =
                  row7.find("slope") != std::string::npos ? Rational(0) - line.x : Rational(0) - line.one;
              EXPECT_EQ(asked, Rational(question.expected_answer));
              // Neither m nor b can be 0, and the scripted cases depend on this when they type the
              // negated answer as a wrong one.
              EXPECT_NE(question.expected_answer, 0);
              EXPECT_EQ(question.answer_mode, drillkit::AnswerMode::whole);
              ++problems;
            }
          }
        }
      }
    }
  }
  // 9 values of m, 9 of b, 2 signs for each, 2 questions and 3 forms: 81 * 4 * 2 * 3 = 1944.
  EXPECT_EQ(problems, 1944);
}

TEST(GraphsEveryDraw, TheCoordinateExpectedIsThePointsOnTheLineShownToTheCent) {
  testing_support::RecordingContext ctx;
  linear::GraphsOfLinearFunctions topic;
  for (int m = 1; m <= 9; ++m) {
    for (int b = 1; b <= 9; ++b) {
      // The three bits of signs stand for the signs of m, b and the point, lowest bit first.
      // Adding 1 turns a bit into a draw of 1 or 2, so signs 5, binary 101, scripts the draws 2,
      // 1, 2.
      for (int signs = 0; signs < 8; ++signs) {
        for (int v = 1; v <= 2; ++v) {
          for (int p = 1; p <= 20; ++p) {
            for (int form = 1; form <= 3; ++form) {
              ctx.random.script({{2, 2},
                                 draw(9, m),
                                 draw(9, b),
                                 draw(2, 1 + (signs & 1)),
                                 draw(2, 1 + (signs >> 1 & 1)),
                                 draw(2, 1 + (signs >> 2 & 1)),
                                 draw(2, v),
                                 draw(20, p),
                                 draw(3, form)});
              const drillkit::Question question = topic.pose(ctx);
              ASSERT_TRUE(ctx.random.done());
              const std::string row7 = ctx.row(7);
              const std::string row8 = ctx.row(8);
              SCOPED_TRACE(row7 + " / " + row8);
              const LineForm line = line_form(equation_on_row(row8, "graph of equation y ", ','));
              ASSERT_EQ(line.y, Rational(1));
              // The known coordinate between "(" and ")".
              const std::size_t open = row7.find('(');
              // The text between the brackets keeps its blanks: "(x,-4 )" gives "x,-4 " and "( 7
              // ,y)" gives " 7 ,y". The comma then separates the letter asked for from the known
              // number.
              const std::string point = row7.substr(open + 1, row7.find(')') - open - 1);
              const std::size_t comma = point.find(',');
              Rational answer;
              if (v == 1) {
                ASSERT_EQ(point.substr(0, comma), "x");
                const Rational y = linear_testing::evaluate(point.substr(comma + 1), {});
                // Solves y + line.x * x + line.one = 0 for x. For y + 1x = 1 at y = 2 this is (1 -
                // 2) / 1 = -1. The divisor is not zero because m is at least 1.
                answer = (Rational(0) - line.one - y) / line.x;
              } else {
                ASSERT_EQ(point.substr(comma + 1), "y");
                const Rational x = linear_testing::evaluate(point.substr(0, comma), {});
                // The same equation solved for y. For y - 5 = -3x at x = -7 this is 5 - 3 * (-7) =
                // 26.
                answer = Rational(0) - line.one - line.x * x;
              }
              // To the cent, halves upwards.
              const long long cents = floor_of(answer * Rational(100) + Rational(1, 2));
              // The cents come from adding one half and taking the floor: 9/8 gives 113 and
              // "1.13", while -9/8 gives -112 and "-1.12".
              const std::string typed = cents_text(cents);
              // The topic's value is a float, so it is not compared with the fraction itself but
              // through its effects: the rounded text has to be judged right, and the printed form
              // has to show the same text.
              const float expected = question.expected_decimal;
              EXPECT_TRUE(
                  drillkit::judge_answer(typed, drillkit::AnswerMode::decimal, drillkit::Judging::linear, 0, expected))
                  << typed;
              const std::string shown = drillkit::picture("#####.##", expected);
              // The picture is eight columns wide and right-aligned. The largest size is 9 * 20 +
              // 9 = 189, and "-189.00" has seven characters, so the count of blanks cannot go
              // below zero.
              EXPECT_EQ(shown, std::string(8 - typed.size(), ' ') + typed);
              EXPECT_EQ(question.answer_mode, drillkit::AnswerMode::decimal);
            }
          }
        }
      }
    }
  }
}

}  // namespace
