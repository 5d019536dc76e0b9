// Topic 2, "Triangles": the four kinds of questions with their answers, the
// redraws of the angles, and the lifetime of the two fixed questions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/geometry/geometry_topic.h"

namespace {

using geometry_testing::expect_typed_question;
using geometry_testing::open_topic;
using geometry_testing::Text;
using testing_support::Draw;
using testing_support::DrillHarness;

const Text heading{4, 11, "Triangles"};

const std::vector<Text> complementary_pair = {heading,
                                              {7, 1, "If two angles of a triangle are"},
                                              {8, 1, "complementary, how many degrees"},
                                              {9, 1, "are there in the third angle?"}};

const std::vector<Text> isosceles_right = {heading,
                                           {7, 2, "In a right triangle, the acute"},
                                           {8, 2, "angles are equal.  What is the"},
                                           {9, 2, "measure in degree of one acute"},
                                           {10, 2, "angle?"}};

std::vector<Text> third_angle(const std::string& row8) {
  return {heading, {7, 1, "If two angles of a triangle are"}, {8, 1, row8}, {9, 1, "in degrees, of the third angle?"}};
}

std::vector<Text> base_angles(const std::string& row8) {
  return {heading,
          {7, 1, "The measure of the vertex angle"},
          {8, 1, row8},
          {9, 1, "What is the measure, in degrees,"},
          {10, 1, "of each base angle?"}};
}

struct TriangleCase {
  const char* name;
  std::vector<Draw> draws;
  std::vector<Text> question;
  int answer;
};

// Named in test listings by the case, not by its bytes.
void PrintTo(const TriangleCase& c, std::ostream* out) { *out << c.name; }

class TrianglesProblem : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TrianglesProblem, ShowsTheQuestionAndExpectsItsAngle) {
  const TriangleCase& c = GetParam();
  auto h = open_topic(2);
  h->random.script(c.draws);
  h->keys().type("1").enter();
  h->run();
  expect_typed_question(*h, c.question);
  geometry_testing::expect_wrong_typed_verdict(*h, c.answer);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Triangles, TrianglesProblem,
    ::testing::Values(
        TriangleCase{"complementary_pair", {{4, 1}}, complementary_pair, 90},
        TriangleCase{"isosceles_right", {{4, 2}}, isosceles_right, 45},
        TriangleCase{"third_angle_35_70",
                     {
                         {4, 3},            // third angle
                         {80, 9}, {80, 35},  // a: 9 is too small, 35
                         {80, 70},          // b
                     },
                     third_angle("35° and 70°, what is the measure,"),
                     75},
        TriangleCase{"third_angle_of_the_largest_pair", {{4, 3}, {80, 80}, {80, 80}},
                     third_angle("80° and 80°, what is the measure,"), 20},
        TriangleCase{"third_angle_of_the_smallest_pair", {{4, 3}, {80, 10}, {80, 10}},
                     third_angle("10° and 10°, what is the measure,"), 160},
        TriangleCase{"base_angles_of_the_smallest_vertex",
                     {
                         {4, 4},                      // base angles
                         {80, 35}, {80, 8}, {80, 10},  // 35 is odd, 8 too small: 10
                     },
                     base_angles("of an isosceles triangle is 10°."),
                     85},
        TriangleCase{"base_angles_of_the_largest_vertex", {{4, 4}, {80, 79}, {80, 80}},
                     base_angles("of an isosceles triangle is 80°."), 50}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(TrianglesProblem, TheThirdAngleTypedIsCorrect) {
  auto h = open_topic(2);
  h->random.script({{4, 3}, {80, 35}, {80, 70}});  // 35 and 70
  h->keys().type("75").enter();
  h->run();
  geometry_testing::expect_correct_verdict(*h);
}

// A typed answer takes digits only: a point or a sign beeps and stays out of the field.
TEST(TrianglesProblem, TheAnswerFieldTakesDigitsOnly) {
  auto h = open_topic(2);
  h->random.script({{4, 3}, {80, 35}, {80, 70}});  // 35 and 70
  h->keys().type("7.-5").enter();
  h->run();
  EXPECT_EQ(h->fake.speaker.beeps(), 2);
  geometry_testing::expect_correct_verdict(*h);
}

// Each fixed question comes once per visit of the topic (F4 and the next
// problem keep the flags); leaving to the menu and entering the topic again
// allows both once more.
TEST(TrianglesFlags, EachFixedQuestionOncePerVisit) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {4, 1},                          // problem 1: the complementary pair
      {4, 1}, {4, 2},                  // problem 2: the pair again is refused; isosceles right
      {4, 2}, {4, 1}, {4, 2}, {4, 4},  // problem 3: both refused until base angles
      {80, 50},
      {4, 1},                          // next visit, problem 1: the pair is allowed again
      {4, 2},                          // problem 2: and the isosceles right
  });
  // clang-format on
  DrillHarness& d = *h;
  h->keys()
      .check([&](const platform::Screen&) { expect_typed_question(d, complementary_pair); })
      .type("90")
      .enter()
      .enter()
      .check([&](const platform::Screen&) { expect_typed_question(d, isosceles_right); })
      .type("45")
      .enter()
      .fkey(4)  // the current score, then the next problem
      .enter()
      .check(
          [&](const platform::Screen&) { expect_typed_question(d, base_angles("of an isosceles triangle is 50°.")); })
      .escape()  // the final score
      .enter()   // the topic menu
      .type("2")
      .enter()  // the title screen, then the topic
      .check([&](const platform::Screen&) { expect_typed_question(d, complementary_pair); })
      .type("90")
      .enter()
      .enter()
      .check([&](const platform::Screen&) { expect_typed_question(d, isosceles_right); });
  h->run();
  EXPECT_TRUE(h->random.done());
  EXPECT_TRUE(h->keys().script_done());
}

}  // namespace
