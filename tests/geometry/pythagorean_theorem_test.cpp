// Topic 4, "Pythagorean Theorem": the three kinds of questions, the redraws
// of the sides, and the answers and choices over every possible draw.
#include "modules/geometry/pythagorean_theorem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tests/geometry/geometry_topic.h"

namespace {

using geometry_testing::expect_choice_question;
using geometry_testing::expect_typed_question;
using geometry_testing::open_topic;
using geometry_testing::Text;
using testing_support::Draw;

const Text heading{4, 6, "Pythagorean Theorem"};

TEST(PythagoreanHypotenuseTyped, LegsThatGiveTheAnswerAwayAreDrawnAgain) {
  auto h = open_topic(4);
  // clang-format off
  h->random.script({
      {3, 1},              // the hypotenuse, typed
      {20, 7}, {20, 7},    // equal legs: drawn again
      {20, 20}, {20, 1},   // the root of 401 rounds to the leg 20: drawn again
      {20, 5}, {20, 12},   // 5 and 12
  });
  // clang-format on
  h->keys().type("1").enter();
  h->run();
  expect_typed_question(*h, {heading,
                             {7, 1, "If the legs of a right triangle"},
                             {8, 1, "are 5 and 12, then what is the"},
                             {9, 1, "length of the hypotenuse to the"},
                             {10, 1, "nearest integer?"}});
  geometry_testing::expect_wrong_typed_verdict(*h, 13);
  EXPECT_TRUE(h->random.done());
}

TEST(PythagoreanOtherLegTyped, SidesThatGiveTheAnswerAwayAreDrawnAgain) {
  auto h = open_topic(4);
  // clang-format off
  h->random.script({
      {3, 2},             // the other leg, typed
      {20, 3}, {20, 20},  // the hypotenuse: 3 is too short, 20
      {19, 1},            // the root of 399 rounds to the hypotenuse: drawn again
      {20, 7}, {6, 5},    // the root of 24 rounds to the leg 5: drawn again
      {20, 13}, {12, 5},  // 13 and 5
  });
  // clang-format on
  h->keys().type("12").enter();
  h->run();
  expect_typed_question(*h, {heading,
                             {7, 0, "The hypotenuse of a right triangle"},
                             {8, 0, "is 13 and one leg is  5."},
                             {9, 0, "What is the length of the other"},
                             {10, 0, "leg to the nearest integer?"}});
  geometry_testing::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

// The variants u and t drawn with the slot that is taken are the ones used;
// those drawn with a slot already taken are not.
TEST(PythagoreanHypotenuseChosen, ShowsFourRootsInTheirSlots) {
  auto h = open_topic(4);
  // clang-format off
  h->random.script({
      {3, 3},                     // the hypotenuse, chosen
      {20, 9}, {20, 9},           // equal legs: drawn again
      {20, 5}, {20, 12},          // 5 and 12
      {4, 2}, {3, 3}, {3, 3},     // the root of 169 in slot 2
      {4, 2}, {3, 3}, {3, 3},     // slot 2 is taken (u = 3 is not used)
      {4, 4}, {3, 1}, {3, 2},     // a + b (u = 1) in slot 4
      {4, 1}, {3, 2}, {3, 1},     // twice the root of |a - b| (t = 1) in slot 1
      {4, 3}, {3, 3}, {3, 3},     // the root of ab in slot 3
  });
  // clang-format on
  h->keys().type("1").enter();
  h->run();
  expect_choice_question(*h, {heading,
                              {7, 0, "The legs of a right triangle are 5"},
                              {8, 0, "and 12. The length of the"},
                              {9, 0, "hypotenuse is"},
                              {11, 7, "1)  2√7"},
                              {12, 7, "2)  √169"},
                              {13, 7, "3)  √60"},
                              {14, 7, "4)  17"}});
  geometry_testing::expect_wrong_choice_verdict(*h, 2);
  EXPECT_TRUE(h->random.done());
}

TEST(PythagoreanHypotenuseChosen, AOneDigitSecondLegStandsInTwoColumns) {
  auto h = open_topic(4);
  // clang-format off
  h->random.script({
      {3, 3},                                                              // the hypotenuse, chosen
      {20, 12}, {20, 5},                                                   // 12 and 5
      {4, 1}, {3, 2}, {3, 2}, {4, 2}, {3, 2}, {3, 2},                      // the root of 169; 169 (u = 2)
      {4, 3}, {3, 3}, {3, 2}, {4, 4}, {3, 1}, {3, 3},                      // 2√84 (t = 2); √60
  });
  // clang-format on
  h->keys().type("1").enter();
  h->run();
  expect_choice_question(*h, {heading,
                              {7, 0, "The legs of a right triangle are 12"},
                              {8, 0, "and  5. The length of the"},
                              {9, 0, "hypotenuse is"},
                              {11, 7, "1)  √169"},
                              {12, 7, "2)  169"},
                              {13, 7, "3)  2√84"},
                              {14, 7, "4)  √60"}});
  geometry_testing::expect_correct_verdict(*h);
}

// Over every pair of legs: the answer is the nearest whole number of the
// true hypotenuse and differs from both legs; the legs drawn again are
// exactly those whose answer would be a leg.
TEST(PythagoreanAnswers, EveryPairOfLegsHasAnAnswerApartFromTheLegsOrIsDrawnAgain) {
  for (int a = 1; a <= 20; ++a) {
    for (int b = 1; b <= 20; ++b) {
      const std::optional<int> c = geometry::hypotenuse_answer(a, b);
      const double exact = std::hypot(a, b);
      const long nearest = std::lround(exact);
      if (a == b || nearest == a || nearest == b) {
        EXPECT_FALSE(c) << a << ", " << b;
      } else {
        ASSERT_TRUE(c) << a << ", " << b;
        EXPECT_EQ(*c, nearest) << a << ", " << b;
      }
    }
  }
  EXPECT_FALSE(geometry::hypotenuse_answer(20, 1));
}

TEST(PythagoreanAnswers, EveryHypotenuseAndLegHaveAnAnswerApartFromThemOrAreDrawnAgain) {
  for (int h = 4; h <= 20; ++h) {
    for (int l = 1; l <= h - 1; ++l) {
      const std::optional<int> c = geometry::other_leg_answer(h, l);
      const long nearest = std::lround(std::sqrt(static_cast<double>(h * h - l * l)));
      if (nearest == h || nearest == l) {
        EXPECT_FALSE(c) << h << ", " << l;
      } else {
        ASSERT_TRUE(c) << h << ", " << l;
        EXPECT_EQ(*c, nearest) << h << ", " << l;
      }
    }
  }
  EXPECT_FALSE(geometry::other_leg_answer(20, 1));
}

// The value a choice text stands for: "17", "√169", "2√7".
double value_of(const std::string& utf8) {
  std::string rest = utf8;
  double factor = 1;
  if (rest.rfind("2√", 0) == 0) {
    factor = 2;
    rest.erase(0, 1);
  }
  const std::string root = "√";
  if (rest.rfind(root, 0) == 0) return factor * std::sqrt(std::stod(rest.substr(root.size())));
  return factor * std::stod(rest);
}

// Over every draw of the legs and the variants: four different texts, and
// only the first stands for the hypotenuse.
TEST(PythagoreanChoices, EveryDrawGivesFourDifferentTextsWithOneHypotenuse) {
  for (int a = 1; a <= 20; ++a) {
    for (int b = 1; b <= 20; ++b) {
      if (a == b) continue;
      for (int u = 1; u <= 3; ++u) {
        for (int t = 1; t <= 3; ++t) {
          SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b) + ", u " + std::to_string(u) + ", t " +
                       std::to_string(t));
          std::set<std::string> texts;
          for (int i = 1; i <= 4; ++i) {
            const std::string text = platform::cp437_to_utf8(geometry::hypotenuse_choice(i, a, b, u, t));
            texts.insert(text);
            const bool hypotenuse = std::abs(value_of(text) - std::hypot(a, b)) < 1e-9;
            EXPECT_EQ(hypotenuse, i == 1) << "choice " << i << ": " << text;
          }
          EXPECT_EQ(texts.size(), 4u);
        }
      }
    }
  }
}

// Over every draw of the legs and of the second choice's variant: the third
// choice's variants drawn again while its value is another's leave one of
// a value of its own (so the drawing ends), and the squares the drill
// compares are those of the texts' values.
TEST(PythagoreanChoices, EveryDrawLeavesAThirdChoiceOfAValueOfItsOwn) {
  for (int a = 1; a <= 20; ++a) {
    for (int b = 1; b <= 20; ++b) {
      if (a == b) continue;
      for (int u = 1; u <= 3; ++u) {
        SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b) + ", u " + std::to_string(u));
        const auto square = [&](int i, int t) { return geometry::hypotenuse_choice_square(i, a, b, u, t); };
        int own = 0;
        for (int t = 1; t <= 3; ++t) {
          for (int i = 1; i <= 4; ++i) {
            const double value = value_of(platform::cp437_to_utf8(geometry::hypotenuse_choice(i, a, b, u, t)));
            EXPECT_NEAR(value * value, square(i, t), 1e-6 * square(i, t)) << "choice " << i;
          }
          if (square(3, t) != square(1, t) && square(3, t) != square(2, t) && square(3, t) != square(4, t)) ++own;
          // The first, second and fourth never meet.
          EXPECT_NE(square(1, t), square(2, t));
          EXPECT_NE(square(1, t), square(4, t));
          EXPECT_NE(square(2, t), square(4, t));
        }
        EXPECT_GE(own, 1);
      }
    }
  }
}

}  // namespace
