// Topic 2, "Ratios and Proportions": the kind table, each kind forced by its
// draws and shown row by row, and every possible problem's answer worked
// out again from the numbers its rows print.
#include "modules/fraction/ratios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "modules/fraction/ratio_problems.h"
#include "tests/fraction/fraction_topic.h"

namespace {

using fraction::WholeNumberProblem;
using testing_support::Draw;
using testing_support::Text;

// Checks the ratio problems in two ways: through the question screen with scripted draws, and by
// calling the problem builders directly over ranges of numbers. The direct tests read the numbers
// back out of the printed rows with read_row and pass a numerator and a denominator to
// expect_answer, which compares their quotient with the builder's answer. A wrong number in a row
// therefore fails as surely as a wrong answer. The answers are gathered in a set, so that their
// limits can be checked after the loops.
TEST(RatioKinds, SixteenDrawsGiveTheFirstFiveKindsThriceAndTheProportionOnce) {
  std::vector<int> kinds;
  for (int draw = 1; draw <= 16; ++draw) kinds.push_back(fraction::ratio_kind(draw));
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
}

struct RatioCase {
  const char* name;
  // Rejected draws are listed too. In tree_height the 5 out of 40 is below 10 and the 1 out of 10
  // is below 2, so both are followed by another draw of the same range.
  std::vector<Draw> draws;  // the kind, then its numbers
  // The rows of the problem alone; the test adds the title.
  std::vector<Text> question;
  // Right-aligned, so 75 has three spaces before it and 3300 has one.
  std::string shown_answer;  // in five columns
};

// Gives GoogleTest the case's name to print; it must stay in the namespace of RatioCase to be
// found.
void PrintTo(const RatioCase& c, std::ostream* out) { *out << c.name; }

class RatioProblem : public ::testing::TestWithParam<RatioCase> {};

TEST_P(RatioProblem, ShowsTheQuestionAndItsAnswerAfterAWrongOne) {
  const RatioCase& c = GetParam();
  auto h = fraction_testing::open_topic(2);
  h->random.script(c.draws);
  // Answers start at 1, which expect_answer checks over the builders' ranges, so 0 brings up the
  // wrong verdict in any case of the table.
  h->keys().type("0").enter();  // never an answer
  h->run();

  std::vector<Text> texts = c.question;
  texts.push_back({4, 6, "Ratios and Proportions"});
  testing_support::expect_typed_question(*h, texts);
  testing_support::expect_wrong_verdict(*h, c.shown_answer);
  // Fails if the problem accepted a number early and so drew fewer times than the case lists.
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ratios, RatioProblem,
    ::testing::Values(
        RatioCase{"tree_height",
                  {{16, 12}, {40, 5}, {40, 25}, {40, 20}, {10, 1}, {10, 3}},  // a shadow of 5 drawn again
                  {{7, 0, "A tree casts a shadow 25 feet long."},
                   {8, 0, "At the same time, a pole 60 feet"},
                   {9, 0, "tall casts a shadow 20 feet long."},
                   {10, 0, "What is the height of the tree in"},
                   {11, 0, "feet?"}},
                  "   75"},
        RatioCase{"tree_shadow",
                  // s = 3 drawn again; a = 5 · (7 / 5) = 5 drawn again, then 5 · 12
                  {{16, 8}, {20, 3}, {20, 5}, {80, 7}, {80, 63}, {80, 24}},
                  {{7, 0, "A tree is 60 feet tall.  At the"},
                   {8, 0, "same time a pole 20 feet tall casts"},
                   {9, 0, "a shadow 4 feet long.  What is the"},
                   {10, 0, "length in feet of the shadow cast"},
                   {11, 0, "by the tree?"}},
                  "   12"},
        RatioCase{"tree_shadow_of_one_foot",
                  // s = 12, a = 12 · (60 / 12), b = 12 · (12 / 12): the pole's shadow is 1
                  {{16, 2}, {20, 12}, {80, 60}, {80, 12}},
                  {{7, 0, "A tree is 60 feet tall.  At the"},
                   {8, 0, "same time a pole 12 feet tall casts"},
                   {9, 0, "a shadow 1 foot long.  What is the"},
                   {10, 0, "length in feet of the shadow cast"},
                   {11, 0, "by the tree?"}},
                  "    5"},
        RatioCase{"same_rate",
                  {{16, 3}, {300, 120}, {6, 1}, {6, 3}, {11, 3}, {11, 5}, {3, 2}},
                  {{7, 1, "A car can travel 120 miles in 3"},
                   {8, 1, "hours.  How far can it travel in"},
                   {9, 0, " 15 hours at the same rate?"}},
                  "  600"},
        RatioCase{"same_rate_by_train",
                  {{16, 14}, {300, 9}, {300, 300}, {6, 6}, {11, 11}, {3, 1}},
                  {{7, 1, "A train can travel 300 miles in 6"},
                   {8, 1, "hours.  How far can it travel in"},
                   {9, 0, " 66 hours at the same rate?"}},
                  " 3300"},
        RatioCase{"map_scale",
                  {{16, 10}, {80, 1}, {80, 25}, {6, 4}},
                  {{7, 2, "On a map, 1 inch represents 25"},
                   {8, 2, "miles.  How many miles are"},
                   {9, 2, "represented by 4 inches?"}},
                  "  100"},
        RatioCase{"ratio_and_sum_larger",
                  {{16, 5}, {8, 3}, {20, 12}, {8, 5}, {2, 2}},
                  {{7, 1, "Two numbers are of the ratio 3"},
                   {8, 1, "to 12.  If the sum of the two"},
                   {9, 1, "numbers is 75, then what is the"},
                   {10, 1, "larger number?"}},
                  "   60"},
        RatioCase{"ratio_and_sum_smaller_not_in_lowest_terms",
                  {{16, 16}, {8, 1}, {8, 4}, {20, 9}, {20, 12}, {8, 2}, {2, 1}},
                  {{7, 1, "Two numbers are of the ratio 4"},
                   {8, 1, "to 12.  If the sum of the two"},
                   {9, 1, "numbers is 32, then what is the"},
                   {10, 1, "smaller number?"}},
                  "    8"},
        RatioCase{"proportion_1",
                  {{16, 6}, {19, 5}, {19, 10}, {25, 15}, {5, 3}, {4, 1}},
                  {{8, 3, "Solve for x:  30/10 = x/15."}},
                  "   45"},
        RatioCase{"proportion_2",
                  {{16, 6}, {19, 10}, {25, 9}, {25, 15}, {5, 3}, {4, 2}},
                  {{8, 3, "Solve for x:  x/30 = 15/10."}},
                  "   45"},
        RatioCase{"proportion_3",
                  {{16, 6}, {19, 10}, {25, 15}, {5, 3}, {4, 3}},
                  {{8, 3, "Solve for x:  15/x = 10/30."}},
                  "   45"},
        RatioCase{"proportion_4",
                  {{16, 6}, {19, 19}, {25, 25}, {5, 5}, {4, 4}},
                  {{8, 3, "Solve for x:  19/25 = 95/x."}},
                  "  125"}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// Reads the numbers of a row by its form; fails the test when the row has
// another form.
template <typename... Ints>
void read_row(const std::string& row, const char* form, Ints*... numbers) {
  // Stays 0 when sscanf stops before it reaches %n, so a row that breaks off or differs after its
  // last number fails the length check below.
  int used = 0;
  // The result counts the stored numbers but not %n. A space in the form matches any run of
  // blanks, even none, so a form ending in a space before %n also fits a row that ends right after
  // its last word or number.
  const int n = std::sscanf(row.c_str(), form, numbers..., &used);
  EXPECT_EQ(n, static_cast<int>(sizeof...(numbers))) << row;
  // The whole row must be consumed; extra text at its end would leave this smaller than the row's
  // length.
  EXPECT_EQ(used, static_cast<int>(row.size())) << row;
}

// The answer worked out again from the rows: num / den, which must be whole.
void expect_answer(const WholeNumberProblem& p, long num, long den, std::set<int>& answers) {
  // Adds the problem's first row to the failures reported from here on, since the loops give no
  // other hint of which problem failed.
  SCOPED_TRACE(p.lines[0].text);
  // Has to come before the remainder, which is undefined for 0. The callers start their numbers at
  // 0, so a denominator that could not be read ends the check here.
  ASSERT_NE(den, 0);
  EXPECT_EQ(num % den, 0) << "not a whole answer";
  EXPECT_EQ(p.answer, num / den);
  // The lower limit keeps 0 free as an answer that is wrong for any problem; the upper one is the
  // longest journey, 300 miles times 11.
  EXPECT_GE(p.answer, 1);
  EXPECT_LE(p.answer, 3300);
  answers.insert(p.answer);
}

TEST(RatioAnswers, EveryTreeAndTravelAndMapProblemHasTheWholeAnswerItsNumbersGive) {
  std::set<int> answers;
  // These ranges are what is left after the rejected draws. For a = 25, b = 20 and c = 3 the
  // tree's shadow is 25, the pole is 20 · 3 = 60 feet tall with a shadow of 20, and the answer is
  // 25 · 60 / 20 = 75.
  for (int a = 10; a <= 40; ++a)
    for (int b = 10; b <= 40; ++b)
      for (int c = 2; c <= 10; ++c) {
        const WholeNumberProblem p = fraction::tree_height(a, b, c);
        int shadow = 0, pole = 0, pole_shadow = 0;
        read_row(p.lines[0].text, "A tree casts a shadow %d feet long.%n", &shadow);
        read_row(p.lines[1].text, "At the same time, a pole %d feet %n", &pole);
        read_row(p.lines[2].text, "tall casts a shadow %d feet long.%n", &pole_shadow);
        expect_answer(p, long{shadow} * pole, pole_shadow, answers);
      }
  for (int s = 4; s <= 20; ++s) {
    // Different draws can give one height: with s = 5, both 60 and 63 give 60. The set keeps each
    // height once, so no pair of heights is tested twice.
    std::set<int> heights;  // s times the whole part of 1 to 80 over s, from 10 on
    for (int r = 1; r <= 80; ++r)
      if (s * (r / s) >= 10) heights.insert(s * (r / s));
    for (int a : heights)
      for (int b : heights) {
        // Both heights are multiples of s, which keeps the pole's shadow whole. For s = 5, a = 60
        // and b = 20 it is 20 / 5 = 4, and the tree's is 60 · 4 / 20 = 12.
        const WholeNumberProblem p = fraction::tree_shadow(s, a, b);
        int tree = 0, pole = 0, pole_shadow = 0;
        char unit[5] = {};
        read_row(p.lines[0].text, "A tree is %d feet tall.  At the%n", &tree);
        read_row(p.lines[1].text, "same time a pole %d feet tall casts%n", &pole);
        // %4[a-z] stores at most four letters and the closing null, which just fills unit.
        read_row(p.lines[2].text, "a shadow %d %4[a-z] long.  What is the%n", &pole_shadow, unit);
        // The shadow is 1 foot only when the pole's height equals s, as with 12 and 12. Heights
        // start at 10, so this needs an s of 10 or more.
        EXPECT_STREQ(unit, pole_shadow == 1 ? "foot" : "feet") << p.lines[2].text;
        expect_answer(p, long{tree} * pole_shadow, pole, answers);
      }
  }
  for (int a = 10; a <= 300; ++a)
    for (int b = 2; b <= 6; ++b)
      for (int c = b + 1; c <= 11; ++c)
        for (int v = 1; v <= 3; ++v) {
          const WholeNumberProblem p = fraction::same_rate(a, b, c, v);
          int miles = 0, hours = 0, asked = 0;
          // %*[a-z] skips the vehicle's word without storing it, so the three values of v share
          // one form and the count stays at two.
          read_row(p.lines[0].text, "A %*[a-z] can travel %d miles in %d %n", &miles, &hours);
          read_row(p.lines[2].text, " %d hours at the same rate?%n", &asked);
          // For a = 120, b = 3 and c = 5 the rows say 120 miles in 3 hours and ask for 15 hours:
          // 120 · 15 / 3 = 600.
          expect_answer(p, long{miles} * asked, hours, answers);
        }
  for (int b = 2; b <= 80; ++b)
    for (int c = 2; c <= 6; ++c) {
      const WholeNumberProblem p = fraction::map_scale(b, c);
      int miles = 0, inches = 0;
      read_row(p.lines[0].text, "On a map, 1 inch represents %d %n", &miles);
      read_row(p.lines[2].text, "represented by %d inches?%n", &inches);
      // The scale is given for one inch, so the product is the answer: 25 miles times 4 inches is
      // 100.
      expect_answer(p, long{miles} * inches, 1, answers);
    }
  // The set is ordered, so its last member is the largest. It shows that the upper limit in
  // expect_answer is really reached, by 300 miles with c = 11.
  EXPECT_EQ(*answers.rbegin(), 3300);
}

TEST(RatioAnswers, EveryRatioAndProportionHasTheWholeAnswerItsNumbersGive) {
  std::set<int> answers;
  for (int a = 2; a <= 8; ++a)
    for (int b = 10; b <= 20; ++b)
      for (int c = 1; c <= 8; ++c)
        for (int w = 1; w <= 2; ++w) {
          // The sum is (a + b) · c: 3 to 12 with c = 5 gives 75, with the larger number 75 · 12 /
          // 15 = 60. w = 1 asks for the smaller number and w = 2 for the larger.
          const WholeNumberProblem p = fraction::ratio_and_sum(a, b, c, w);
          int first = 0, second = 0, sum = 0;
          char which[8] = {};
          read_row(p.lines[0].text, "Two numbers are of the ratio %d %n", &first);
          read_row(p.lines[1].text, "to %d.  If the sum of the two%n", &second);
          read_row(p.lines[2].text, "numbers is %d, then what is the%n", &sum);
          // The word is read separately because it is text: "smaller" has seven letters, which
          // with the null fills which.
          ASSERT_EQ(std::sscanf(p.lines[3].text.c_str(), "%7s number?", which), 1);
          // The next line takes the first number of the ratio as the smaller one. That holds
          // because a ends at 8 and b starts at 10.
          ASSERT_LT(first, second);
          expect_answer(p, long{sum} * (std::string(which) == "smaller" ? first : second), first + second, answers);
        }
  for (int a = 10; a <= 19; ++a)
    for (int b = 10; b <= 25; ++b)
      for (int c = 1; c <= 5; ++c)
        for (int w = 1; w <= 4; ++w) {
          const WholeNumberProblem p = fraction::proportion(a, b, c, w);
          // Only the first row is read below, so a second one would otherwise go unnoticed.
          ASSERT_EQ(p.lines.size(), 1u);
          // n1/d1 = n2/d2 with x in one of the four places, every number in two columns.
          const std::string row = p.lines[0].text;
          // These 14 characters are skipped before the row is scanned; they contain an x of their
          // own that must not be taken for the unknown.
          ASSERT_EQ(row.substr(0, 14), "Solve for x:  ");
          // Two characters and a null for each place, matching the width of 2 in the form.
          char t[4][3] = {};
          int used = 0;
          ASSERT_EQ(
              std::sscanf(row.c_str() + 14, "%2[x0-9]/%2[x0-9] = %2[x0-9]/%2[x0-9].%n", t[0], t[1], t[2], t[3], &used),
              4)
              << row;
          // The scan began after the 14 characters, so %n counts from there.
          ASSERT_EQ(used, static_cast<int>(row.size()) - 14) << row;
          long v[4] = {};
          // Stays -1 when none of the four places holds x, which leads to the default case.
          int x_at = -1;
          for (int i = 0; i < 4; ++i) {
            if (std::string(t[i]) == "x") {
              x_at = i;
            } else {
              // The printed numbers are a, b and a · c, from 10 up to 19 · 5 = 95. The product b ·
              // c can reach 125, but it is always the unknown and so is never printed.
              EXPECT_EQ(std::string(t[i]).size(), 2u) << row;
              v[i] = std::stol(t[i]);
            }
          }
          // n1·d2 = n2·d1, solved for the place of x.
          switch (x_at) {
            case 0:
              // x/30 = 15/10 gives 15 · 30 / 10 = 45.
              expect_answer(p, v[2] * v[1], v[3], answers);
              break;
            case 1:
              // 15/x = 10/30 gives 15 · 30 / 10 = 45.
              expect_answer(p, v[0] * v[3], v[2], answers);
              break;
            case 2:
              // 30/10 = x/15 gives 30 · 15 / 10 = 45.
              expect_answer(p, v[0] * v[3], v[1], answers);
              break;
            case 3:
              // 19/25 = 95/x gives 95 · 25 / 19 = 125, the largest answer of a proportion.
              expect_answer(p, v[2] * v[1], v[0], answers);
              break;
            default:
              ADD_FAILURE() << "no x: " << row;
          }
        }
  EXPECT_GE(*answers.begin(), 1);
}

}  // namespace
