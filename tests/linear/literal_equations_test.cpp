// Topic 3, "Literal Equations": the question with its digits, the four
// choices in their drawn slots and columns, the wrong texts a digit 1 turns
// into the correct one (passed over), no table row twice in a row, and every
// wrong text of every row for all digits compared in value.
#include "modules/linear/literal_equations.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/linear/expression.h"
#include "tests/linear/linear_topic.h"

namespace {

using linear_testing::draw;
using linear_testing::open_topic;
using linear_testing::Rational;
using testing_support::Draw;
using testing_support::DrillHarness;
using testing_support::Text;

std::vector<Text> question(const std::string& formula, const std::array<std::string, 4>& choices) {
  std::vector<Text> texts = {{4, 7, "Literal Equations"}, {7, 4, "If " + formula + " equals"}};
  for (int i = 1; i <= 4; ++i) {
    texts.push_back({9 + i, 10, std::to_string(i) + ")  " + choices[static_cast<std::size_t>(i - 1)]});
  }
  return texts;
}

TEST(LiteralEquationsProblem, ShowsTheFormulaWithItsDigitsAndFourChoices) {
  auto h = open_topic(3);
  // clang-format off
  h->random.script({
      {12, 9}, {9, 2}, {9, 4}, {9, 6},  // row 9; z 2, y 4, q 6
      {4, 2}, {5, 1},                   // the correct text in slot 2; column 3 counts as used
      {4, 1}, {5, 2},                   // text 3 in slot 1
      {4, 3}, {5, 1}, {5, 3},           // column 3 is used: text 4 in slot 3
      {4, 2}, {4, 4}, {5, 5},           // slot 2 is taken: text 6 in slot 4
  });
  // clang-format on
  h->keys().type("1").enter();
  h->run();
  testing_support::expect_choice_question(
      *h, question("4c+2x=6d then c", {"6d/4-2x", "(6d-2x)/4", "6d/4+2x", "6d/(2x-4)"}));
  testing_support::expect_wrong_choice_verdict(*h, 2);
  EXPECT_TRUE(h->random.done());
}

TEST(LiteralEquationsProblem, TheDigitOfQIsDrawnAgainWhileItEqualsTheDigitOfY) {
  auto h = open_topic(3);
  // clang-format off
  h->random.script({
      {12, 12}, {9, 5}, {9, 5}, {9, 5}, {9, 5}, {9, 7},  // row 12; z 5, y 5, q 5 twice, then 7
      {4, 4}, {5, 1}, {4, 3}, {5, 2}, {4, 2}, {5, 3}, {4, 1}, {5, 4},
  });
  // clang-format on
  h->keys().type("4").enter();
  h->run();
  testing_support::expect_choice_question(
      *h, question("5c-5x=7d then d", {"-7/(5c+5x)", "7/(5c+5x)", "(5c+5x)*7", "(5c-5x)/7"}));
  testing_support::expect_correct_verdict(*h);
}

struct MendCase {
  const char* name;
  std::vector<Draw> draws;  // the row and its digits
  int bad_draw;             // random_int(5) of the wrong text that reads as the correct one
  int last_draw;            // of the one column left for the fourth choice
  std::string formula;
  std::array<std::string, 4> choices;
};

void PrintTo(const MendCase& c, std::ostream* out) { *out << c.name; }

class LiteralEquationsMend : public ::testing::TestWithParam<MendCase> {};

// The text drawn for every wrong choice is passed over and its column stays
// free; the correct text and three wrong ones of other values are shown.
TEST_P(LiteralEquationsMend, AWrongTextWithTheCorrectValueIsNeverShown) {
  const MendCase& c = GetParam();
  auto h = open_topic(3);
  h->random.script(c.draws);
  // clang-format off
  h->random.script({
      {4, 1}, {5, 1},                             // the correct text in slot 1, column 3
      {4, 2}, draw(5, c.bad_draw), {5, 5},            // passed over, then column 7
      {4, 3}, draw(5, c.bad_draw), {5, 4},            // passed over again, then column 6
      {4, 4}, draw(5, c.bad_draw), {5, 1}, draw(5, c.last_draw),  // passed over, column 3 used, the last
  });
  // clang-format on
  h->keys().type("1").enter();
  h->run();
  testing_support::expect_choice_question(*h, question(c.formula, c.choices));
  testing_support::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LiteralEquations, LiteralEquationsMend,
    ::testing::Values(
        MendCase{"row_7_z_1", {{12, 7}, {9, 1}, {9, 2}, {9, 3}}, 2, 3, "2c+1x=3d then x",
                 {"(3d-2c)/1", "3d/(2c-1)", "3d/(2c+1)", "3d/1+2c"}},
        MendCase{"row_9_y_1", {{12, 9}, {9, 2}, {9, 1}, {9, 3}}, 2, 3, "1c+2x=3d then c",
                 {"(3d-2x)/1", "3d/(2x-1)", "3d/(2x+1)", "3d/1+2x"}},
        MendCase{"row_10_y_1", {{12, 10}, {9, 3}, {9, 1}, {9, 8}}, 3, 2, "1c-3x=8d then c",
                 {"(8d+3x)/1", "8d/(3x-1)", "8d/(3x+1)", "8d/1-3x"}},
        MendCase{"row_11_q_1", {{12, 11}, {9, 3}, {9, 2}, {9, 1}}, 2, 3, "2c+3x=1d then d",
                 {"(2c+3x)/1", "-(2c+3x)/1", "-1/(2c+3x)", "1/(2c+3x)"}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// The row of the previous problem is drawn again, also when the topic is
// left and started again; rows 1 to 6 keep their letters.
TEST(LiteralEquationsRows, NoRowFollowsItselfAlsoAcrossVisitsOfTheTopic) {
  auto h = open_topic(3);
  const std::vector<Draw> choices = {{4, 1}, {5, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {4, 4}, {5, 4}};
  h->random.script({{12, 5}, {9, 1}, {9, 2}, {9, 3}});
  h->random.script(choices);
  h->random.script({{12, 5}, {12, 6}, {9, 1}, {9, 2}, {9, 3}});
  h->random.script(choices);
  h->random.script({{12, 6}, {12, 1}, {9, 1}, {9, 2}, {9, 3}});
  h->random.script(choices);
  DrillHarness& d = *h;
  h->keys()
      .check([&](const platform::Screen&) {
        testing_support::expect_choice_question(d, question("a+bx=c then b", {"(c-a)/x", "c/x-a", "c/x+a", "c/(a+x)"}));
      })
      .type("1")
      .enter()
      .enter()
      .check([&](const platform::Screen&) {
        testing_support::expect_choice_question(d,
                                                question("a-bx=c then b", {"(c-a)/-x", "c/x-a", "c/x+a", "c/(a-x)"}));
      })
      .escape()  // the final score
      .enter()   // the topic menu
      .type("3")
      .enter()  // the title screen, then the topic
      .check([&](const platform::Screen&) {
        testing_support::expect_choice_question(d, question("a+bx=c then x", {"(c-a)/b", "c/b-a", "c/b+a", "c/(a+b)"}));
      });
  h->run();
  EXPECT_TRUE(h->random.done());
  EXPECT_TRUE(h->keys().script_done());
}

TEST(LiteralEquationsDigits, OnlyQAndYAndZBecomeDigits) {
  EXPECT_EQ(linear::substitute_digits("yc+zx=qd then x", {'7', '3', '5'}), "3c+7x=5d then x");
  EXPECT_EQ(linear::substitute_digits("-q/(yc+zx)", {'2', '2', '9'}), "-9/(2c+2x)");
  EXPECT_EQ(linear::substitute_digits("a+bx=c then b", {'1', '2', '3'}), "a+bx=c then b");
}

// Whether two formulas in a, b, c, d and x have the same value: compared at
// two points where no divisor of the table's texts vanishes.
bool same_value(const std::string& f, const std::string& g) {
  const std::array<std::map<char, Rational>, 2> points = {{
      {{'a', {3, 7}}, {'b', {11, 5}}, {'c', {13, 2}}, {'d', {17, 3}}, {'x', {5, 13}}},
      {{'a', {-2, 9}}, {'b', {7, 4}}, {'c', {-5, 11}}, {'d', {3, 8}}, {'x', {19, 6}}},
  }};
  for (const auto& values : points) {
    if (!(linear_testing::evaluate(f, values) == linear_testing::evaluate(g, values))) return false;
  }
  return true;
}

// Any two texts of a row, the correct one (text 1) and the wrong ones among
// themselves: the pairs passed over are exactly those of one value.
TEST(LiteralEquationsEveryDigit, EveryPairOfOneValueIsKnown) {
  auto h = open_topic(3);
  linear::LiteralEquations topic;
  topic.start(h->drill);
  int pairs = 0;
  int with_correct = 0;
  for (int row = 1; row <= 12; ++row) {
    const linear::LiteralRow& texts = topic.literal_table[static_cast<std::size_t>(row - 1)];
    for (char z = '1'; z <= '9'; ++z) {
      for (char y = '1'; y <= '9'; ++y) {
        for (char q = '1'; q <= '9'; ++q) {
          const linear::Digits digits{z, y, q};
          const auto shown = [&](int t) {
            const std::string& text = texts[static_cast<std::size_t>(t)];
            return row > 6 ? linear::substitute_digits(text, digits) : text;
          };
          for (int s = 1; s <= 6; ++s) {
            for (int t = s + 1; t <= 6; ++t) {
              const bool equal = same_value(shown(s), shown(t));
              EXPECT_EQ(linear::same_value(row, s, t, digits), equal)
                  << "row " << row << ": " << shown(s) << " and " << shown(t);
              EXPECT_EQ(linear::same_value(row, t, s, digits), equal);
              if (equal) ++pairs;
              if (s == 1) {
                EXPECT_EQ(linear::same_value_as_correct(row, t, digits), equal);
                if (equal) ++with_correct;
              }
            }
          }
        }
      }
    }
  }
  // Eight pairs, four with the correct text and four of wrong ones, each
  // for the 81 values of the other two digits.
  EXPECT_EQ(pairs, 8 * 81);
  EXPECT_EQ(with_correct, 4 * 81);
}

}  // namespace
