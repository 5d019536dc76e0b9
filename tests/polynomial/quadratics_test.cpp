// Topic 3, "Quadratic Equations": the typed kinds with their answers, the
// rows that start left of the margin, the two layouts, the solution sets,
// and every possible equation checked against the roots read from its row.
#include "modules/polynomial/quadratics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "platform/cp437.h"
#include "tests/polynomial/polynomial_text.h"
#include "tests/polynomial/polynomial_topic.h"

namespace {

using polynomial_testing::Text;
using polynomial_testing::operator-;
using testing_support::cp;
using testing_support::Draw;

const Text heading = {4, 6, "Quadratic Equations"};

// One typed question: the scripted draws in the order they are asked for, each as its range and
// its result, the rows expected below the heading, and the root to type. For kinds 3 and 4 the
// draws are the kind, two numbers, smallest (1) or largest (2), and a sign for each number, 1 for
// plus. So 4, 5, 1, 1, 2 stands for 4 and -5: x² - 1x = 20 with the roots -4 and 5, of which -4 is
// asked.
struct TypedCase {
  const char* name;
  std::vector<Draw> draws;
  std::vector<Text> question;
  int answer;
};

// GoogleTest finds this by its name and parameter type and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class TypedRoot : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedRoot, ShowsTheEquationAndTakesItsRoot) {
  const TypedCase& c = GetParam();
  auto h = polynomial_testing::open_topic(3);
  h->random.script(c.draws);
  h->keys().type(std::to_string(c.answer)).enter();
  h->run();
  std::vector<Text> texts = {heading};
  texts.insert(texts.end(), c.question.begin(), c.question.end());
  polynomial_testing::expect_typed_question(*h, texts);
  const std::string typed = std::to_string(c.answer);
  // The field stays five columns wide, so "-3" is followed by three blanks; with the prompt and
  // the two brackets that makes 27 columns.
  EXPECT_EQ(h->at(14, 4, 27), "Enter your answer:  [" + typed + std::string(5 - typed.size(), ' ') + "]");
  polynomial_testing::expect_correct_verdict(*h);
  // Proves that rejected numbers were really drawn again: in the first case 1, 7 and then 5, 1 are
  // discarded before 5, 3 gives 5x² = 45. Without the redraw, part of the script would be left
  // over.
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Quadratics, TypedRoot,
    ::testing::Values(
        TypedCase{"positive_root_of_a_multiple",
                  {{5, 1}, {20, 1}, {20, 7}, {20, 5}, {20, 1}, {20, 5}, {20, 3}},  // a or c of 1: drawn again
                  {{7, 0, "Find the positive root of 5x² = 45."}}, 3},
        TypedCase{"positive_root_two_columns_left",
                  {{5, 1}, {20, 12}, {20, 10}},
                  {{7, -2, "Find the positive root of 12x² = 1200."}}, 10},
        TypedCase{"positive_root_one_column_left",
                  {{5, 1}, {20, 3}, {20, 20}},
                  {{7, -1, "Find the positive root of 3x² = 1200."}}, 20},
        TypedCase{"positive_root_of_a_difference",
                  {{5, 2}, {20, 1}, {20, 7}},
                  {{7, 3, "Solve for the positive root"}, {8, 3, "value of x: x² - 49 = 0."}}, 7},
        TypedCase{"largest_root_constant_moved",
                  {{5, 3}, {20, 3}, {20, 4}, {2, 2}, {2, 1}, {2, 1}},
                  {{7, 0, "Solve for the largest value of x."}, {9, 9, "x² + 7x = -12"}}, -3},
        TypedCase{"smallest_root_with_a_written_one",
                  {{5, 3}, {20, 4}, {20, 5}, {2, 1}, {2, 1}, {2, 2}},
                  {{7, 0, "Solve for the smallest value of x."}, {9, 9, "x² - 1x = 20"}}, -4},
        TypedCase{"opposite_roots_constant_moved",
                  {{5, 3}, {20, 5}, {20, 5}, {2, 2}, {2, 1}, {2, 2}},
                  {{7, 0, "Solve for the largest value of x."}, {9, 9, "x² = 25"}}, 5},
        TypedCase{"double_root_zero_right_side",
                  {{5, 4}, {20, 6}, {20, 6}, {2, 1}, {2, 2}, {2, 2}},
                  {{7, 0, "Solve for the smallest value of x."}, {9, 7, "x² - 12x + 36 = 0"}}, 6},
        TypedCase{"largest_root_zero_right_side",
                  {{5, 4}, {20, 3}, {20, 4}, {2, 2}, {2, 1}, {2, 1}},
                  {{7, 0, "Solve for the largest value of x."}, {9, 7, "x² + 7x + 12 = 0"}}, -3},
        TypedCase{"opposite_roots_zero_right_side",
                  {{5, 4}, {20, 5}, {20, 5}, {2, 1}, {2, 2}, {2, 1}},
                  {{7, 0, "Solve for the smallest value of x."}, {9, 7, "x² - 25 = 0"}}, -5}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(TypedRoot, AWrongRootShowsTheCorrectOneInThreeColumns) {
  auto h = polynomial_testing::open_topic(3);
  // The roots are -4 and 5 and the smallest is asked, so the 5 typed below solves the equation and
  // is still wrong.
  h->random.script({{5, 3}, {20, 4}, {20, 5}, {2, 1}, {2, 1}, {2, 2}});
  h->keys().type("5").enter();
  h->run();
  polynomial_testing::expect_wrong_typed_verdict(*h, -4);
}

TEST(TypedRoot, ARowLeftOfTheScreenIsClippedNotMoved) {
  // Built directly, because open_topic takes a topic number only and this test needs its own left
  // margin.
  testing_support::DrillHarness h(polynomial::make_module(), [] {
    platform::CommonBlock b = testing_support::test_block();
    b.left_margin = 1;
    b.topic_number = 3;
    return b;
  }());
  h.random.script({{5, 1}, {20, 12}, {20, 10}});
  h.keys().enter().type("10").enter();
  h.run();
  // The first two letters of "Find" fall off the left edge. A row pushed to the right instead
  // would start with "Find" and end beyond these 36 columns.
  EXPECT_EQ(h.row(7).substr(0, 36), "nd the positive root of 12x" + cp("²") + " = 1200.");
  polynomial_testing::expect_correct_verdict(h);
}

TEST(SolutionSet, ShowsTheEquationAndFourSetsAndDrawsAgainForOppositeRoots) {
  auto h = polynomial_testing::open_topic(3);
  // clang-format off
  h->random.script({
      {5, 5},
      {20, 1}, {20, 1}, {2, 1}, {2, 2},  // x² - 1 = 0: {1,-1} and {-1, 1} would both be right, drawn again
      {20, 4}, {20, 3}, {2, 2}, {2, 1},  // the roots 4 and -3
      {4, 3}, {4, 3}, {4, 1}, {4, 4}, {4, 3}, {4, 2},
  });
  // clang-format on
  h->keys().type("2").enter();
  h->run();
  polynomial_testing::expect_choice_question(
      *h, polynomial_testing::choice_screen(heading,
                                            {{7, 1, "The solution set of the equation"}, {8, 1, "x² - 1x - 12 = 0 is"}},
                                            10, {"{-4,-3}", "{-4, 3}", "{ 4,-3}", "{ 4, 3}"}));
  polynomial_testing::expect_wrong_choice_verdict(*h, 3);
  EXPECT_TRUE(h->random.done());
}

// A solution set hands over a choice; the typed root after it a field of
// five columns for digits and signs again, so a negative root can be typed.
TEST(SolutionSet, TheNextTypedRootHandsOverItsOwnField) {
  auto h = polynomial_testing::open_topic(3);
  h->random.script({{5, 5},
                    {20, 4},
                    {20, 3},
                    {2, 2},
                    {2, 1},
                    {4, 1},
                    {4, 2},
                    {4, 3},
                    {4, 4},
                    {5, 3},
                    {20, 3},
                    {20, 4},
                    {2, 2},
                    {2, 1},
                    {2, 1}});
  // The answer field open; the expected answer is the one the verdict takes.
  auto hand_over = [&](int width, char low, char high, int set) {
    const drillkit::FieldSpec* field = h->drill.open_field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->field_width, width);
    EXPECT_EQ(field->key_low, low);
    EXPECT_EQ(field->key_high, high);
    EXPECT_EQ(field->key_set, set);
  };
  h->keys()
      .check([&](const platform::Screen&) { hand_over(1, '1', '4', 2); })
      .type("1")
      .enter()
      .check([&](const platform::Screen&) { polynomial_testing::expect_correct_verdict(*h); })
      .enter()
      .check([&](const platform::Screen&) { hand_over(5, '0', '9', 1); })
      .type("-3")
      .enter();
  h->run();
  polynomial_testing::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

// A double root would offer {-12, 12} and {12, -12}, one set twice: the
// equation is drawn again, and the next one is shown as drawn.
TEST(SolutionSet, ADoubleRootIsDrawnAgain) {
  auto h = polynomial_testing::open_topic(3);
  // clang-format off
  h->random.script({
      {5, 5},
      {20, 12}, {20, 12}, {2, 1}, {2, 1},  // x² + 24x + 144 = 0: drawn again
      {20, 7}, {20, 7}, {2, 2}, {2, 2},    // x² - 14x + 49 = 0: drawn again
      {20, 4}, {20, 3}, {2, 2}, {2, 1},    // the roots 4 and -3
      {4, 3}, {4, 3}, {4, 1}, {4, 4}, {4, 3}, {4, 2},
  });
  // clang-format on
  h->keys().type("2").enter();
  h->run();
  polynomial_testing::expect_choice_question(
      *h, polynomial_testing::choice_screen(heading,
                                            {{7, 1, "The solution set of the equation"}, {8, 1, "x² - 1x - 12 = 0 is"}},
                                            10, {"{-4,-3}", "{-4, 3}", "{ 4,-3}", "{ 4, 3}"}));
  EXPECT_TRUE(h->random.done());
}

std::string utf8(const std::string& cp437) { return platform::cp437_to_utf8(cp437); }

// The whole roots from -40 to 40 of an equation "x² ... = ..." read from its
// text: the values of x at which both sides agree.
std::set<int> whole_roots(const std::string& equation) {
  const std::size_t equals = equation.find('=');
  const auto left = polynomial_testing::read_polynomial(equation.substr(0, equals));
  const auto right = polynomial_testing::read_polynomial(equation.substr(equals + 1));
  // The expectation only records the failure and carries on, so the return below is needed before
  // the two values are dereferenced.
  EXPECT_TRUE(left && right) << utf8(equation);
  std::set<int> roots;
  if (!left || !right) return roots;
  // Brings everything to the left side: x² + 7x = -12 becomes x² + 7x + 12, which is 0 at -4 and
  // -3. Poly is a standard map, so this operator is found only through the using declaration at
  // the top.
  const polynomial_testing::Poly p = *left - *right;
  // Reaches twice as far as the largest root used in these tests, 20, so a root that is wrong by
  // its size can still show up.
  for (int x = -40; x <= 40; ++x) {
    if (polynomial_testing::value_at(p, x) == 0) roots.insert(x);
  }
  return roots;
}

// Every equation of kinds 3 to 5 (each a, c and sign, and the question,
// equally likely): both rows have the roots -a and -c; the typed answer is
// the largest or the smallest; the first set is the solution set, and the
// four sets are four different sets wherever the equation is kept.
TEST(QuadraticChoices, EveryEquationHasItsRootsAsTheAnswer) {
  for (int a = -20; a <= 20; ++a) {
    for (int c = -20; c <= 20; ++c) {
      if (a == 0 || c == 0) continue;
      const std::set<int> roots = {-a, -c};
      EXPECT_EQ(whole_roots(polynomial::moved_constant_equation(a, c)), roots) << a << " " << c;
      EXPECT_EQ(whole_roots(polynomial::zero_right_side(a, c) + " = 0"), roots) << a << " " << c;
      const polynomial::Roots r = polynomial::roots_of(a, c);
      EXPECT_EQ(r.largest, *roots.rbegin());
      EXPECT_EQ(r.smallest, *roots.begin());
      const auto texts = polynomial::solution_set_choices(r);
      std::vector<std::set<int>> sets;
      for (std::size_t i = 0; i < 4; ++i) {
        const auto set = polynomial_testing::read_solution_set(texts[i]);
        ASSERT_TRUE(set) << texts[i];
        sets.push_back(*set);
      }
      // Drawn again exactly where two of the sets are the same set.
      const bool all_differ = std::set<std::set<int>>(sets.begin(), sets.end()).size() == 4;
      EXPECT_EQ(polynomial::solution_sets_differ(a, c), all_differ) << a << " " << c;
      if (!all_differ) continue;
      EXPECT_EQ(sets[0], roots) << a << " " << c;
    }
  }
}

TEST(QuadraticChoices, EveryMultipleHasItsPositiveRootAsTheAnswer) {
  for (int a = 2; a <= 20; ++a) {
    for (int c = 2; c <= 20; ++c) {
      const std::string row = polynomial::positive_root_row(a, c);
      // Cuts out what stands between " of" and the final full stop: the 3 skips " of", and the 4
      // also drops the stop, which the reader would refuse.
      const std::string equation = row.substr(row.find(" of") + 3, row.size() - row.find(" of") - 4);
      const std::set<int> roots = whole_roots(equation);
      // Both signs solve the equation, 5x² = 45 at -3 and 3; the check on the pair shows that c is
      // its one positive root.
      EXPECT_EQ(roots, (std::set<int>{-c, c})) << utf8(row);
    }
  }
}

}  // namespace
