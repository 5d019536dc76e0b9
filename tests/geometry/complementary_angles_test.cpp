// Topic 3, "Complementary Angles": the question, the four angles in their
// slots, the choices of every ratio code, and the rule that no ratio code
// follows itself, also across visits of the topic.
#include "modules/geometry/complementary_angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/geometry/geometry_topic.h"

namespace {

using geometry_testing::expect_choice_question;
using geometry_testing::open_topic;
using geometry_testing::Text;
using testing_support::Draw;
using testing_support::DrillHarness;

std::vector<Text> question(const std::string& ratio, const std::string& asked, const std::array<int, 4>& slots) {
  std::vector<Text> texts = {{4, 6, "Complementary Angles"},
                             {7, 0, "Two complementary angles are of"},
                             {8, 0, "the ratio " + ratio + ".  What is the measure,"},
                             {9, 0, "in degrees, of " + asked + " angle?"}};
  for (int s = 1; s <= 4; ++s) {
    texts.push_back({10 + s, 10, std::to_string(s) + ")"});
    texts.push_back({10 + s, 14, std::to_string(slots[static_cast<std::size_t>(s - 1)])});
  }
  return texts;
}

struct RatioCase {
  const char* name;
  std::vector<Draw> draws;
  std::vector<Text> question;
  int correct_slot;
};

// Named in test listings by the case, not by its bytes.
void PrintTo(const RatioCase& c, std::ostream* out) { *out << c.name; }

class ComplementaryProblem : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ComplementaryProblem, ShowsTheQuestionAndItsChoicesAndJudgesTheCorrectSlot) {
  const RatioCase& c = GetParam();
  auto h = open_topic(3);
  h->random.script(c.draws);
  h->keys().type(std::to_string(c.correct_slot % 4 + 1)).enter();
  h->run();
  expect_choice_question(*h, c.question);
  geometry_testing::expect_wrong_choice_verdict(*h, c.correct_slot);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ComplementaryAngles, ComplementaryProblem,
    ::testing::Values(
        RatioCase{"each_of_1_to_1",
                  {
                      {11, 9},                          // 1:1, no larger or smaller drawn
                      {4, 1}, {4, 2}, {4, 3}, {4, 4},  // choices 1 to 4 in slots 1 to 4
                  },
                  question("1:1", "each", {55, 65, 45, 20}),
                  3},
        RatioCase{"larger_of_2_to_7",
                  {
                      {11, 2}, {2, 2},                  // 2:7, the larger
                      {4, 4}, {4, 3}, {4, 2}, {4, 1},  // choices 1 to 4 in slots 4 to 1
                  },
                  question("2:7", "the larger", {50, 20, 70, 30}),
                  3},
        RatioCase{"smaller_of_1_to_5",
                  {
                      {11, 11}, {2, 1},  // 1:5, the smaller
                      {4, 2},            // p + 10 in slot 2
                      {4, 2}, {4, 1},    // the larger: 2 is taken, slot 1
                      {4, 4},            // the smaller in slot 4
                      {4, 1}, {4, 3},    // the difference: 1 is taken, slot 3
                  },
                  question("1:5", "the smaller", {75, 25, 60, 15}),
                  4},
        RatioCase{"smaller_of_4_to_5",
                  {
                      {11, 4}, {2, 1},                  // 4:5, the smaller
                      {4, 1}, {4, 2}, {4, 3}, {4, 4},  // choices 1 to 4 in slots 1 to 4
                  },
                  question("4:5", "the smaller", {45, 50, 40, 10}),
                  3}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// The angles and the four choices of every ratio code, in the order of the
// choices (p + 10, larger, smaller, difference).
struct CodeRow {
  int code;
  int m, n;
  int p, q;
  std::array<int, 4> choices;
};

// clang-format off
const CodeRow code_rows[] = {
    {1, 1, 8, 10, 80, {20, 80, 10, 70}}, {2, 2, 7, 20, 70, {30, 70, 20, 50}},
    {3, 3, 6, 30, 60, {40, 60, 30, 35}}, {4, 4, 5, 40, 50, {45, 50, 40, 10}},
    {5, 5, 4, 50, 40, {60, 50, 40, 10}}, {6, 6, 3, 60, 30, {70, 60, 30, 35}},
    {7, 7, 2, 70, 20, {80, 70, 20, 50}}, {8, 8, 1, 80, 10, {90, 80, 10, 70}},
    {9, 1, 1, 45, 65, {55, 65, 45, 20}}, {10, 1, 2, 30, 60, {40, 60, 30, 35}},
    {11, 1, 5, 15, 75, {25, 75, 15, 60}},
};
// clang-format on

TEST(ComplementaryChoices, EveryRatioCodeGivesFourDifferentChoicesWithTheAskedAngle) {
  for (const CodeRow& row : code_rows) {
    SCOPED_TRACE("code " + std::to_string(row.code));
    const geometry::Ratio ratio = geometry::ratio_of_code(row.code);
    EXPECT_EQ(ratio.m, row.m);
    EXPECT_EQ(ratio.n, row.n);
    const geometry::AnglePair angles = geometry::angle_pair(ratio);
    EXPECT_EQ(angles.p, row.p);
    EXPECT_EQ(angles.q, row.q);

    std::set<int> values;
    for (int i = 1; i <= 4; ++i) {
      const int v = geometry::complementary_choice(i, angles);
      EXPECT_EQ(v, row.choices[static_cast<std::size_t>(i - 1)]) << "choice " << i;
      EXPECT_TRUE(v >= 1 && v <= 99) << "choice " << i << " fits two columns";
      values.insert(v);
    }
    EXPECT_EQ(values.size(), 4u);

    // The choice asked for is the true angle: the larger (choice 2) and the
    // smaller (choice 3) part of 90 degrees in the ratio, 45 for "each".
    const double part = 90.0 / (ratio.m + ratio.n);
    EXPECT_DOUBLE_EQ(geometry::complementary_choice(3, angles), part * std::min(ratio.m, ratio.n));
    if (ratio.m != ratio.n) {
      EXPECT_DOUBLE_EQ(geometry::complementary_choice(2, angles), part * std::max(ratio.m, ratio.n));
    }
  }
}

// The first problem takes any code; a code equal to the previous problem's
// is drawn again, also after leaving to the menu and coming back. 1:2 may
// follow 3:6 though their angles are the same.
TEST(ComplementaryRatioCodes, NoCodeFollowsItself) {
  auto h = open_topic(3);
  // clang-format off
  h->random.script({
      {11, 3}, {2, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4},           // 3:6, the smaller
      {11, 3}, {11, 10}, {2, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4},  // 3:6 again is refused: 1:2, the larger
      {11, 10}, {11, 9}, {4, 1}, {4, 2}, {4, 3}, {4, 4},          // next visit: 1:2 again is refused: 1:1
  });
  // clang-format on
  DrillHarness& d = *h;
  h->keys()
      .check([&](const platform::Screen&) {
        expect_choice_question(d, question("3:6", "the smaller", {40, 60, 30, 35}));
      })
      .type("3")
      .enter()
      .enter()
      .check([&](const platform::Screen&) {
        expect_choice_question(d, question("1:2", "the larger", {40, 60, 30, 35}));
      })
      .escape()  // the final score
      .enter()   // the topic menu
      .type("3")
      .enter()  // the title screen, then the topic
      .check([&](const platform::Screen&) {
        expect_choice_question(d, question("1:1", "each", {55, 65, 45, 20}));
      });
  h->run();
  EXPECT_TRUE(h->random.done());
  EXPECT_TRUE(h->keys().script_done());
}

}  // namespace
