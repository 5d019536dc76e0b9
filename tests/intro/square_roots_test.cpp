// Topic 5, "Square Roots": the root to the hundredth typed as a decimal, the
// sum and the product of radicals with their bumped distractors, the
// question one column left of the margin, and the values over every draw
// against exact integer arithmetic.
#include "modules/intro/square_roots.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/intro/intro_topic.h"

namespace {

using intro_testing::expect_choice_question;
using intro_testing::expect_typed_question;
using intro_testing::open_topic;
using intro_testing::Text;
using testing_support::Draw;

const Text heading{4, 9, "Square Roots"};

// Only the row 7 text varies between these questions; the second line and both positions are
// fixed, so a change of layout is made here once.
std::vector<Text> root_question(const std::string& row7) {
  return {heading, {7, 2, row7}, {8, 2, "to the nearest hundredth?"}};
}

// Slots 1 to 4 go on rows 10 to 13. in_slots needs at least four texts in screen order, padded on
// the left to three columns as in " 11", because the padding is compared too.
std::vector<Text> with_values(std::vector<Text> texts, const std::vector<std::string>& in_slots) {
  for (int slot = 1; slot <= 4; ++slot) {
    texts.push_back({9 + slot, 11, std::to_string(slot) + ")  " + in_slots[static_cast<std::size_t>(slot - 1)]});
  }
  return texts;
}

struct TypedRoot {
  const char* typed;
  bool right;
};

// Perfect squares are drawn again; the root of 2 is 1.41 however it is typed.
TEST(SquareRootsProblem, TheRootOfTwoToTheHundredthTypedInSeveralWays) {
  // 1.410 and 01.41 equal 1.41 as numbers and count as right, while 1.4 and 1.42 are each a
  // hundredth off. Each case opens its own harness, so no draws, keys or screen carry over to the
  // next.
  for (const TypedRoot c : {TypedRoot{"1.41", true}, TypedRoot{"1.410", true}, TypedRoot{"01.41", true},
                            TypedRoot{"1.4", false}, TypedRoot{"1.42", false}}) {
    SCOPED_TRACE(c.typed);
    auto h = open_topic(5);
    h->random.script({{3, 1}, {400, 400}, {400, 1}, {400, 2}});  // 400 and 1 are squares: 2
    h->keys().type(c.typed).enter();
    h->run();
    expect_typed_question(*h, root_question("What is the square root of 2"));
    if (c.right) {
      intro_testing::expect_correct_verdict(*h);
    } else {
      testing_support::expect_wrong_verdict(*h, "   1.41");
    }
    EXPECT_TRUE(h->random.done());
  }
}

// √399 is 19.97498..., so the thousandths digit 4 keeps 19.97. Rounding to 19.975 first and then
// again would give 19.98, which is why this number is a good probe.
TEST(SquareRootsProblem, TheRootOf399IsRoundedByItsThousandthsDigit) {
  auto h = open_topic(5);
  h->random.script({{3, 1}, {400, 399}});
  h->keys().type("19.97").enter();
  h->run();
  expect_typed_question(*h, root_question("What is the square root of 399"));
  intro_testing::expect_correct_verdict(*h);
}

// A point and digits only: a sign beeps and stays out of the field.
TEST(SquareRootsProblem, TheDecimalFieldTakesDigitsAndAPointOnly) {
  auto h = open_topic(5);
  h->random.script({{3, 1}, {400, 5}});
  h->keys().type("-2.24+").enter();
  h->run();
  // One beep for the minus and one for the plus; what stays in the field is 2.24, the rounded √5 =
  // 2.236...
  EXPECT_EQ(h->fake.speaker.beeps(), 2);
  intro_testing::expect_correct_verdict(*h);
}

TEST(SquareRootsProblem, TheSumOfRadicalsWithTheDistractorsOfSixteenAndSixteen) {
  auto h = open_topic(5);
  // clang-format off
  h->random.script({
      {3, 2},
      {9, 1}, {9, 2},              // a: 1 is too small, 2
      {20, 3}, {20, 4}, {20, 4},   // b: 9 is too small, 16; c 16
      {4, 2}, {4, 3}, {4, 2}, {4, 1}, {4, 4},
  });
  // clang-format on
  h->keys().type("2").enter();
  h->run();
  expect_choice_question(
      *h, with_values({heading, {7, 0, "What is the sum of 2√16 and √16?"}}, {" 11", " 12", " 16", " 17"}));
  intro_testing::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

TEST(SquareRootsProblem, TheProductOfRadicalsStandsOneColumnLeftOfTheMargin) {
  auto h = open_topic(5);
  h->random.script({{3, 3}, {20, 1}, {20, 2}, {20, 2}, {4, 4}, {4, 3}, {4, 2}, {4, 1}});  // √4 and √4
  h->keys().type("1").enter();
  h->run();
  expect_choice_question(
      *h, with_values({heading, {7, -1, "What is the product of √4 and √4?"}}, {"  8", "  3", "  5", "  4"}));
  intro_testing::expect_wrong_choice_verdict(*h, 4);
}

TEST(SquareRootsProblem, TheLongestProductAtTheSmallestMargin) {
  platform::CommonBlock block = testing_support::test_block();
  block.topic_number = 5;
  block.left_margin = 3;
  testing_support::DrillHarness h(intro::make_module(), block);
  h.random.script({{3, 3}, {20, 20}, {20, 20}, {4, 1}, {4, 2}, {4, 3}, {4, 4}});  // √400 and √400
  h.keys().enter().type("1").enter();
  h.run();
  // The question is 37 characters long. Starting one column left of the margin of 3, it is
  // compared from index 1, and the two blanks after it show that nothing else is on the row.
  EXPECT_EQ(h.row(7).substr(1, 39), testing_support::cp("What is the product of √400 and √400?  "));
  EXPECT_EQ(h.at(10, 11, 7), "1)  400");
}

// The root in thousandths, exactly: the largest t with t² <= N·10⁶.
long exact_thousandths(long N) {
  long t = 0;
  while ((t + 1) * (t + 1) <= N * 1000000) ++t;
  return t;
}

TEST(RootToHundredths, EveryNonSquareAgreesWithExactArithmetic) {
  int asked = 0;
  for (int N = 1; N <= 400; ++N) {
    const int r = intro::nearest_whole(std::sqrt(static_cast<float>(N)));
    // Squares are left out because the problem draws them again, so their roots are never asked.
    if (r * r == N) continue;
    ++asked;
    const long t = exact_thousandths(N);
    // The result stays in thousandths with a last digit of 0: 1414 becomes 1410 for N = 2, and
    // 2236 becomes 2240 for N = 5. Cutting t off first does no harm, as a digit of 5 or more
    // already means at least half a hundredth.
    const long rounded = t - t % 10 + (t % 10 > 4 ? 10 : 0);
    EXPECT_EQ(intro::root_in_thousandths(N), rounded) << "N = " << N;
  }
  EXPECT_EQ(asked, 380);  // all but the 20 squares
  EXPECT_EQ(intro::root_in_thousandths(5), 2240);
}

// The right value must come first in v, before any slots are drawn. Two equal values would put the
// same answer in two slots, and values of 1000 or more would break the three-column padding.
void expect_four_different_values_one_right(const std::array<int, 4>& v, int right) {
  const std::set<int> values(v.begin(), v.end());
  EXPECT_EQ(values.size(), 4u);
  EXPECT_EQ(v[0], right);
  for (int i = 1; i < 4; ++i) EXPECT_NE(v[static_cast<std::size_t>(i)], right);
  for (const int value : v) {
    EXPECT_GT(value, 0);
    EXPECT_LT(value, 1000);  // three columns
  }
}

// The ranges match what the problem accepts: a from 2, and roots from 4, since 1 and 9 are drawn
// again. The largest right sum is 9·20 + 20 = 200.
TEST(RadicalChoices, EverySumHasFourDifferentValuesAndOneIsRight) {
  for (int a = 2; a <= 9; ++a) {
    for (int k = 4; k <= 20; ++k) {
      for (int j = 4; j <= 20; ++j) {
        SCOPED_TRACE(std::to_string(a) + "√" + std::to_string(k * k) + " + √" + std::to_string(j * j));
        expect_four_different_values_one_right(intro::radical_sum_choices(a, k * k, j * j), a * k + j);
      }
    }
  }
  EXPECT_EQ(intro::radical_sum_choices(2, 16, 16), (std::array<int, 4>{12, 16, 11, 17}));
  // b·0.5 ends in .5 for an odd b, and goes up: 12.5 + 2·4.
  EXPECT_EQ(intro::radical_sum_choices(2, 25, 16)[1], 21);
}

// Roots start at 2 here, not at 4 as in the sum, so the smallest product is √4·√4 = 4, where the
// distractors lie closest together.
TEST(RadicalChoices, EveryProductHasFourDifferentValuesAndOneIsRight) {
  for (int k = 2; k <= 20; ++k) {
    for (int j = 2; j <= 20; ++j) {
      SCOPED_TRACE("√" + std::to_string(k * k) + "·√" + std::to_string(j * j));
      expect_four_different_values_one_right(intro::radical_product_choices(k * k, j * j), k * j);
    }
  }
  EXPECT_EQ(intro::radical_product_choices(4, 4), (std::array<int, 4>{4, 5, 3, 8}));
}

}  // namespace
