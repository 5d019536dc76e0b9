// Topic 2, "Right Triangles": the figure and its labels, the three kinds of
// questions with their draws, and every problem that can be drawn against
// the sides and angles the figure gives.
#include "modules/trig/right_triangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drillkit/number_text.h"
#include "platform/cp437.h"
#include "tests/trig/trig_topic.h"

namespace {

using testing_support::expect_rows;
using trig::cosine;
using trig::sine;
using trig::tangent;
using trig_testing::accepts_exactly_its_two_values;
using trig_testing::expect_picture;
using trig_testing::filled_tables;
using trig_testing::open_topic;
using trig_testing::Text;

const Text heading{1, 9, "Right Triangles"};

void expect_question(const testing_support::DrillHarness& h, const std::vector<std::string>& lines) {
  std::vector<Text> texts = {heading};
  for (std::size_t i = 0; i < lines.size(); ++i) texts.push_back({4 + static_cast<int>(i), 0, lines[i]});
  expect_rows(h, 1, 6, texts, 1);
}

// The whole figure, character by character, with the prompt and its field
// on row 8.
TEST(RightTriangles, TheSideOfAGivenSideAndAngle) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {89, 5},                        // q = 5
      {20, 5}, {20, 5}, {20, 3},      // a leg as long as the hypotenuse: drawn again
      {20, 10}, {20, 8}, {20, 6},     // h = 10, x = 8, y = 6
      {3, 2}, {3, 1}, {2, 2},         // the length of a side, f (unused), angle B
      {3, 3}, {3, 3}, {3, 2},         // AC asked; AC again is drawn again; BC given
  });
  // clang-format on
  h->keys().type("0.53").enter();
  h->run();
  expect_question(*h, {"Determine the length of side AC to", "two decimal positions.  Refer to", "the triangle."});
  // clang-format off
  expect_picture(*h, 7, {
      "                                B",
      "Enter your answer  [0.53   ]   *│",
      "                              * │",
      "Correct answer is    0.52.   *  │",
      "                            *5° │",
      "                           *    │",
      "                          *     │6",
      "                         *      │",
      "                        *       │",
      "(not to scale)         *        │",
      "                      *         │",
      "                     *          │",
      "                  A *───────────┘C",
      "",
      "",
  });
  // clang-format on
  EXPECT_EQ(h->shown().cell(8, h->L).fg, h->block.prompt_color);
  EXPECT_EQ(h->shown().cell(10, h->L).fg, h->block.text_color);
  EXPECT_EQ(h->shown().cell(13, h->L + 32).fg, h->block.text_color);
  EXPECT_EQ(h->at(25, 28, 7), "Esc-End");
  EXPECT_TRUE(h->random.done());
}

TEST(RightTriangles, TheLongestSideThatCanBeAsked) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {89, 89}, {20, 20}, {20, 19}, {20, 7},  // q = 89; h = 20, x = 19, y = 7
      {3, 2}, {3, 3}, {2, 1}, {3, 2}, {3, 3}, // a side; angle A; BC asked, AC given
  });
  // clang-format on
  h->keys().type("1088.52").enter();
  h->run();
  expect_question(*h, {"Determine the length of side BC to", "two decimal positions.  Refer to", "the triangle."});
  EXPECT_EQ(h->at(8, 19, 9), "[1088.52]");
  EXPECT_EQ(h->at(10, 0, 26), "Your answer is correct.   ");
  EXPECT_EQ(platform::cp437_to_utf8(h->at(18, 20, 8)), " * 89°  ");
  EXPECT_EQ(h->at(11, 28, 5), "*   " + platform::utf8_to_cp437("│")) << "angle B's label is a blank";
  EXPECT_EQ(h->at(20, 26, 3), "19 ");
  EXPECT_EQ(h->at(13, 22, 12), "    *     " + platform::utf8_to_cp437("│") + " ");
  EXPECT_TRUE(h->random.done());
}

// The rounded leg drawn need not fit: with h = 20 and y = 4 it is drawn as 20.
TEST(RightTriangles, TheRatioOfAnAngleFromTwoGivenSides) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {89, 40}, {20, 20}, {20, 3}, {20, 4},  // h = 20, x = 3, y = 4 (q unused)
      {3, 1}, {3, 1}, {2, 1}, {3, 2}, {3, 1}, // the ratio: sine of A (p1 and p2 unused)
  });
  // clang-format on
  h->keys().type("0.2").enter();
  h->run();
  expect_question(*h, {"Determine the sin of angle A to", "two decimal positions.  Refer to", "the triangle."});
  EXPECT_EQ(h->at(13, 22, 14), "20  *     " + platform::utf8_to_cp437("│") + "4  ");
  EXPECT_EQ(h->at(20, 24, 5), "  20 ");
  EXPECT_EQ(h->at(11, 29, 3), "   ");
  EXPECT_EQ(h->at(18, 23, 3), "   ");
  EXPECT_EQ(h->at(10, 0, 26), "Your answer is correct.   ");
}

TEST(RightTriangles, AnAngleFromTwoGivenSides) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {89, 1}, {20, 10}, {20, 8}, {20, 5},      // h = 10, x = 8, y = 5
      {3, 3}, {3, 2}, {2, 1},                   // an angle: A (f unused)
      {3, 1}, {3, 1}, {3, 2},                   // AB; AB again is drawn again; BC
  });
  // clang-format on
  h->keys().type("6.").type("0").enter();
  h->run();
  expect_question(*h, {"Determine angle A to the nearest", "degree.  Refer to the triangle."});
  EXPECT_EQ(h->at(8, 19, 4), "[60]") << "the point is refused";
  EXPECT_EQ(h->fake.speaker.beeps(), 1);
  EXPECT_EQ(h->at(10, 0, 26), "Correct answer is 30.     ");
  EXPECT_EQ(h->at(13, 22, 2), "10");
  EXPECT_EQ(h->at(13, 33, 2), "5 ");
  EXPECT_EQ(h->at(20, 26, 2), "  ");
}

// ---- Every problem that can be drawn.

std::vector<trig::TriangleDraws> accepted_triangles() {
  std::vector<trig::TriangleDraws> all;
  for (int h = 1; h <= 20; ++h) {
    for (int x = 1; x <= 20; ++x) {
      for (int y = 1; y <= 20; ++y) {
        if (trig::sides_accepted(h, x, y)) all.push_back({1, h, x, y, 1, 1, 1, 1, 2});
      }
    }
  }
  return all;
}

int length(const std::string& label) { return label.empty() ? 0 : std::stoi(label); }

TEST(RightTriangleSides, TheHypotenuseAndItsRoundedRootExceedBothLegs) {
  const auto all = accepted_triangles();
  ASSERT_FALSE(all.empty());
  for (const auto& t : all) {
    ASSERT_GT(t.h, t.x);
    ASSERT_GT(t.h, t.y);
    ASSERT_GT(std::lround(std::hypot(t.x, t.y)), std::max(t.x, t.y)) << t.x << ", " << t.y;
  }
  EXPECT_FALSE(trig::sides_accepted(20, 20, 1));
  EXPECT_FALSE(trig::sides_accepted(20, 19, 1)) << "the root of 362 rounds to the leg 19";
  EXPECT_TRUE(trig::sides_accepted(20, 19, 7));
}

// Kind 1: the answer is the ratio of the two sides labelled with the drawn
// numbers (never the rounded third side), opposite, adjacent or hypotenuse
// as the angle sees them; the hypotenuse is drawn at least as long as a leg.
TEST(RightTriangleProblems, EveryRatioIsThatOfItsTwoGivenSides) {
  for (trig::TriangleDraws t : accepted_triangles()) {
    t.kind = 1;
    for (t.f = sine; t.f <= tangent; ++t.f) {
      for (t.w = 1; t.w <= 2; ++t.w) {
        const trig::TriangleProblem p = trig::right_triangle_problem(filled_tables(), t);
        const int a = length(p.labels.side_a);
        const int b = length(p.labels.side_b);
        const int c = length(p.labels.side_c);
        ASSERT_GE(c, a);
        ASSERT_GE(c, b);
        const int opposite = t.w == 1 ? a : b;
        const int adjacent = t.w == 1 ? b : a;
        const double ratio = t.f == sine     ? double(opposite) / c
                             : t.f == cosine ? double(adjacent) / c
                                             : double(opposite) / adjacent;
        ASSERT_EQ(p.answer.answer_mode, drillkit::AnswerMode::decimal);
        ASSERT_NEAR(p.answer.correct_value, ratio, 0.005 + 1e-6)
            << t.h << " " << t.x << " " << t.y << " f " << t.f << " w " << t.w;
        ASSERT_EQ(p.answer.exact_value, p.answer.correct_value) << "a ratio of whole numbers has one value";
        // The two given numbers are labelled as drawn.
        if (t.f == tangent) {
          ASSERT_EQ(a, t.y);
          ASSERT_EQ(b, t.x);
        } else {
          ASSERT_EQ(c, t.h);
        }
        ASSERT_TRUE(p.labels.angle_a.empty() && p.labels.angle_b.empty());
      }
    }
  }
}

// Every side problem: the side p1 asked from the side p2 of every length
// 1 to 20 (h, x and y alike, since only the given side counts) and the angle
// q at w.
std::vector<trig::TriangleDraws> side_problems() {
  std::vector<trig::TriangleDraws> all;
  for (int given = 1; given <= 20; ++given) {
    for (int q = 1; q <= 89; ++q) {
      for (int w = 1; w <= 2; ++w) {
        for (int p1 = 1; p1 <= 3; ++p1) {
          for (int p2 = 1; p2 <= 3; ++p2) {
            if (p1 != p2) all.push_back({q, given, given, given, 2, 1, w, p1, p2});
          }
        }
      }
    }
  }
  return all;
}

const char* const side_names[] = {"", "AB", "BC", "AC"};

std::string side_problem_name(const trig::TriangleDraws& t) {
  return std::string(side_names[t.p1]) + " from " + side_names[t.p2] + " = " + std::to_string(t.h) + ", angle " +
         (t.w == 1 ? "A" : "B") + " = " + std::to_string(t.q);
}

// Kind 2: only the given side and the given angle are labelled, and the
// answer is the asked side of that triangle from its tables, near the
// calculator's value (the tables' four decimals show most at 1 degree).
TEST(RightTriangleProblems, EverySideIsThatOfTheGivenSideAndAngle) {
  for (const trig::TriangleDraws& t : side_problems()) {
    const trig::TriangleProblem p = trig::right_triangle_problem(filled_tables(), t);
    SCOPED_TRACE(side_problem_name(t));
    ASSERT_EQ(p.question[0], std::string("Determine the length of side ") + side_names[t.p1] + " to");
    const std::string degrees = std::to_string(t.q) + "\xF8";
    ASSERT_EQ(p.labels.angle_a, t.w == 1 ? degrees : " ");
    ASSERT_EQ(p.labels.angle_b, t.w == 2 ? degrees : " ");
    const std::string labels[] = {"", p.labels.side_c, p.labels.side_a, p.labels.side_b};
    for (int side = 1; side <= 3; ++side) ASSERT_EQ(labels[side], side == t.p2 ? std::to_string(t.h) : "");

    // The sides of the triangle with hypotenuse 1 and angle A.
    const double a_angle = (t.w == 1 ? t.q : 90 - t.q) * std::numbers::pi / 180;
    const double unit[] = {0, 1, std::sin(a_angle), std::cos(a_angle)};
    const double expected = t.h * unit[t.p1] / unit[t.p2];
    ASSERT_EQ(p.answer.answer_mode, drillkit::AnswerMode::decimal);
    ASSERT_NEAR(p.answer.correct_value, expected, 0.005 + 0.003 * expected);
  }
}

// Side AB from BC = 20 and angle A = 1 degree: 20 / 0.0175 from the tables,
// 1145.97 with a calculator's sine. Both are right, the verdict shows the
// calculator's.
TEST(RightTriangleProblems, AHypotenuseFromTheTablesOrFromACalculator) {
  const trig::TriangleDraws t{1, 20, 20, 20, 2, 1, 1, trig::side_ab, trig::side_bc};
  const trig::TrigAnswer a = trig::right_triangle_problem(filled_tables(), t).answer;
  EXPECT_EQ(a.correct_value, 1142.86f);
  EXPECT_EQ(a.exact_value, 1145.97f);
  EXPECT_TRUE(trig::trig_answer_accepted("1142.86", a));
  EXPECT_TRUE(trig::trig_answer_accepted("1145.97", a));
  EXPECT_FALSE(trig::trig_answer_accepted("1145.96", a));
  EXPECT_FALSE(trig::trig_answer_accepted("1142.87", a));
  EXPECT_EQ(drillkit::picture(trig::triangles_layout.picture[1], a.exact_value), "1145.97");
}

// Over every side that can be asked: the exact value is the calculator's
// length to the nearest hundredth, and of the answers of two decimals around
// them exactly it and the value from the tables are judged right. About one
// side in ten has two right answers.
TEST(RightTriangleProblems, EverySideTakesTheTablesAndTheExactLength) {
  const std::vector<trig::TriangleDraws> all = side_problems();
  int two_answers = 0;
  for (const trig::TriangleDraws& t : all) {
    const trig::TrigAnswer a = trig::right_triangle_problem(filled_tables(), t).answer;
    SCOPED_TRACE(side_problem_name(t));
    // The sides of the triangle with hypotenuse 1 and angle A.
    const int angle_a = t.w == 1 ? t.q : 90 - t.q;
    const long double unit[] = {0, 1, trig_testing::calculator(sine, angle_a),
                                trig_testing::calculator(cosine, angle_a)};
    const long double exact = t.h * unit[t.p1] / unit[t.p2];
    ASSERT_GT(trig_testing::off_half(exact), 1e-5L);
    ASSERT_EQ(trig_testing::hundredths(a.exact_value), trig_testing::calculator_hundredths(exact));
    ASSERT_TRUE(accepts_exactly_its_two_values(a));
    if (a.exact_value != a.correct_value) ++two_answers;
  }
  EXPECT_EQ(all.size(), 21360u);
  EXPECT_EQ(two_answers, 2180);
}

// Kind 3: only the two known sides are labelled, and the answer is the
// angle of the triangle they make, to the nearest degree (the calculator's
// angle lies within a degree of it).
TEST(RightTriangleProblems, EveryAngleIsThatOfItsTwoKnownSides) {
  for (trig::TriangleDraws t : accepted_triangles()) {
    t.kind = 3;
    for (t.w = 1; t.w <= 2; ++t.w) {
      for (t.p1 = 1; t.p1 <= 3; ++t.p1) {
        for (t.p2 = 1; t.p2 <= 3; ++t.p2) {
          if (t.p1 == t.p2) continue;
          const trig::TriangleProblem p = trig::right_triangle_problem(filled_tables(), t);
          const double a = length(p.labels.side_a);
          const double b = length(p.labels.side_b);
          const double c = length(p.labels.side_c);
          const int known = (a > 0) + (b > 0) + (c > 0);
          ASSERT_EQ(known, 2);
          double angle_a = 0;
          if (c == 0) {
            angle_a = std::atan2(a, b);
          } else if (a == 0) {
            angle_a = std::acos(b / c);
          } else {
            angle_a = std::asin(a / c);
          }
          const double degrees = (t.w == 1 ? angle_a : std::numbers::pi / 2 - angle_a) * 180 / std::numbers::pi;
          ASSERT_EQ(p.answer.answer_mode, drillkit::AnswerMode::whole);
          ASSERT_LE(std::fabs(p.answer.correct_value - degrees), 1.0)
              << t.h << " " << t.x << " " << t.y << " w " << t.w << " p " << t.p1 << t.p2;
          ASSERT_EQ(p.answer.exact_value, p.answer.correct_value) << "an angle has one value";
          ASSERT_TRUE(p.labels.angle_a.empty() && p.labels.angle_b.empty());
        }
      }
    }
  }
}

}  // namespace
