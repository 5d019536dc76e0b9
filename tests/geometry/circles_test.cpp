// Topic 1, "Circles": the question, the four multiples of pi in their drawn
// slots, the correct slot, and the choices over every radius.
#include "modules/geometry/circles.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>

#include "platform/cp437.h"
#include "tests/geometry/geometry_topic.h"

namespace {

using geometry_testing::expect_choice_question;
using geometry_testing::open_topic;
using geometry_testing::Text;
using testing_support::Draw;

struct CircleCase {
  const char* name;
  std::vector<Draw> draws;
  std::string row7;
  std::array<std::string, 4> slot_texts;  // rows 11 to 14 from column 11
  int correct_slot;
};

// Named in test listings by the case, not by its bytes.
void PrintTo(const CircleCase& c, std::ostream* out) { *out << c.name; }

class CirclesProblem : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CirclesProblem, ShowsTheQuestionAndItsChoicesAndJudgesTheCorrectSlot) {
  const CircleCase& c = GetParam();
  auto h = open_topic(1);
  h->random.script(c.draws);
  // A wrong slot first shows which one was correct; the run ends at the continue prompt.
  const int wrong = c.correct_slot % 4 + 1;
  h->keys().type(std::to_string(wrong)).enter();
  h->run();

  std::vector<Text> texts = {
      {4, 12, "Circles"}, {7, 0, c.row7}, {8, 0, "then the circumference of the"}, {9, 0, "circle is"}};
  for (int slot = 1; slot <= 4; ++slot) {
    texts.push_back({10 + slot, 7, std::to_string(slot) + ")"});
    texts.push_back({10 + slot, 11, c.slot_texts[static_cast<std::size_t>(slot - 1)]});
  }
  expect_choice_question(*h, texts);
  geometry_testing::expect_wrong_choice_verdict(*h, c.correct_slot);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Circles, CirclesProblem,
    ::testing::Values(
        CircleCase{"diameter_1",
                   {
                       {2, 2}, {20, 1},                  // diameter 1
                       {4, 1}, {4, 2}, {4, 3}, {4, 4},  // choices 1 to 4 in slots 1 to 4
                   },
                   "If the diameter of a circle is  1,",
                   {" 0.5π", "   1π", "   2π", "   4π"},
                   2},
        CircleCase{"radius_2",
                   {
                       {2, 1}, {20, 2},                  // radius 2
                       {4, 4}, {4, 3}, {4, 2}, {4, 1},  // choices 1 to 4 in slots 4 to 1
                   },
                   "If the radius of a circle is  2,",
                   {"   8π", "   4π", "   2π", "   1π"},
                   2},
        CircleCase{"radius_15",
                   {
                       {2, 1}, {20, 15},  // radius 15
                       {4, 3},            // half in slot 3
                       {4, 3}, {4, 1},    // the length: 3 is taken, slot 1
                       {4, 1}, {4, 4},    // twice the length: slot 4
                       {4, 4}, {4, 3}, {4, 1}, {4, 2},  // the square: the last free slot, 2
                   },
                   "If the radius of a circle is 15,",
                   {"  15π", " 225π", " 7.5π", "  30π"},
                   4},
        CircleCase{"diameter_20",
                   {
                       {2, 2}, {20, 20},                 // diameter 20
                       {4, 2}, {4, 4}, {4, 1}, {4, 3},  // choices 1 to 4 in slots 2, 4, 1, 3
                   },
                   "If the diameter of a circle is 20,",
                   {"  40π", "  10π", " 400π", "  20π"},
                   4}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(CirclesProblem, TheCorrectSlotIsJudgedCorrect) {
  auto h = open_topic(1);
  // clang-format off
  h->random.script({
      {2, 1}, {20, 7},                  // radius 7
      {4, 2}, {4, 1}, {4, 4}, {4, 3},  // twice the length in slot 4
  });
  // clang-format on
  h->keys().type("4").enter();
  h->run();
  EXPECT_EQ(h->at(14, 11, 5), testing_support::cp("  14π"));
  geometry_testing::expect_correct_verdict(*h);
}

// The numeric part of a choice text: "7.5" of " 7.5π".
double multiple_of_pi(const std::string& text) { return std::stod(text.substr(0, text.size() - 1)); }

TEST(CircleChoices, EveryRadiusGivesFourDifferentAlignedChoicesWithOneCircumference) {
  for (int r = 1; r <= 20; ++r) {
    SCOPED_TRACE("r = " + std::to_string(r));
    std::set<double> values;
    for (int i = 1; i <= 4; ++i) {
      const std::string text = geometry::circle_choice(i, r);
      ASSERT_EQ(text.size(), 5u) << platform::cp437_to_utf8(text);
      EXPECT_EQ(text.back(), '\xE3');
      values.insert(multiple_of_pi(text));
    }
    EXPECT_EQ(values.size(), 4u);
    EXPECT_DOUBLE_EQ(multiple_of_pi(geometry::circle_choice(1, r)), r / 2.0);
    EXPECT_DOUBLE_EQ(multiple_of_pi(geometry::circle_choice(2, r)), r);      // diameter r
    EXPECT_DOUBLE_EQ(multiple_of_pi(geometry::circle_choice(3, r)), 2 * r);  // radius r
  }
}

}  // namespace
