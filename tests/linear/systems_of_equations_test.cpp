// Topic 4, "Systems of Equations": the system shown and the value asked for,
// the systems drawn again, and every possible draw solved.
#include "modules/linear/systems_of_equations.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/linear/linear_topic.h"

namespace {

using linear_testing::open_topic;
using testing_support::Draw;

struct SystemCase {
  const char* name;
  std::vector<Draw> draws;
  std::string asked;  // row 8
  std::string first;  // rows 10 and 11 from column 8
  std::string second;
  int answer;
};

void PrintTo(const SystemCase& c, std::ostream* out) { *out << c.name; }

class SystemsProblem : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemsProblem, ShowsTheSystemAndExpectsTheValueAskedFor) {
  const SystemCase& c = GetParam();
  auto h = open_topic(4);
  h->random.script(c.draws);
  h->keys().type(std::to_string(-c.answer)).enter();
  h->run();
  testing_support::expect_typed_question(*h, {{4, 6, "Systems of Equations"},
                                              {7, 2, "Solve the following system of"},
                                              {8, 2, c.asked},
                                              {10, 8, c.first},
                                              {11, 8, c.second}});
  linear_testing::expect_wrong_whole_verdict(*h, c.answer);
  EXPECT_TRUE(h->random.done());
}

// The draws: a, a or 2a, c, d, the signs of the y terms (1 gives -), x, y,
// then the signs of x and y, the exchange, and x (1) or y (2) asked.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Systems, SystemsProblem,
    ::testing::Values(
        SystemCase{"x_asked",
                   {{4, 3}, {2, 2}, {9, 4}, {4, 2}, {2, 2}, {2, 1}, {9, 3}, {9, 2},
                    {2, 1}, {2, 2}, {2, 1}, {2, 1}},
                   "equations for x.", "3x + 4y =  1 ", "6x - 2y =  22 ", 3},
        SystemCase{"y_asked_after_the_exchange",
                   {{4, 3}, {2, 2}, {9, 4}, {4, 2}, {2, 2}, {2, 1}, {9, 3}, {9, 2},
                    {2, 1}, {2, 2}, {2, 2}, {2, 2}},
                   "equations for y.", "4x + 3y =  6 ", "2x - 6y =  18 ", -2},
        SystemCase{"identical_equations_drawn_again",
                   {{4, 2}, {2, 1}, {9, 3}, {4, 3}, {2, 1}, {2, 1}, {9, 5}, {9, 5},  // 2x - 3y twice
                    {4, 1}, {2, 1}, {9, 3}, {4, 3}, {2, 2}, {2, 1}, {9, 1}, {9, 2},  // 1x + 3y, 1x - 3y
                    {2, 1}, {2, 1}, {2, 1}, {2, 2}},
                   "equations for y.", "1x + 3y =  7 ", "1x - 3y = -5 ", 2},
        SystemCase{"second_twice_the_first_drawn_again",
                   {{4, 3}, {2, 2}, {9, 2}, {4, 4}, {2, 2}, {2, 2}, {9, 3}, {9, 2},  // 3x + 2y, 6x + 4y
                    {4, 3}, {2, 2}, {9, 2}, {4, 3}, {2, 2}, {2, 2}, {9, 3}, {9, 2},  // 3x + 2y, 6x + 3y
                    {2, 2}, {2, 1}, {2, 1}, {2, 1}},
                   "equations for x.", "3x + 2y = -5 ", "6x + 3y = -12 ", -3}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(SystemsProblem, TheValueWithItsSignIsCorrect) {
  auto h = open_topic(4);
  h->random.script({{4, 3}, {2, 2}, {9, 4}, {4, 2}, {2, 2}, {2, 1}, {9, 3}, {9, 2}, {2, 1}, {2, 2}, {2, 1}, {2, 2}});
  h->keys().type("-2").enter();
  h->run();
  testing_support::expect_correct_verdict(*h);
}

// "3x - 2y =  22 ": the coefficients in one column each, the signed y
// coefficient and the right side.
struct Equation {
  int x, y, right;
};

Equation read_equation(const std::string& text) {
  int a = 0;
  int b = 0;
  int r = 0;
  char sign = 0;
  int used = 0;
  const int read = std::sscanf(text.c_str(), "%1dx %c %1dy = %d %n", &a, &sign, &b, &r, &used);
  EXPECT_EQ(read, 4) << text;
  EXPECT_EQ(used, static_cast<int>(text.size())) << text;
  EXPECT_TRUE(sign == '+' || sign == '-') << text;
  EXPECT_EQ(text.substr(0, 2), std::to_string(a) + "x") << text;
  EXPECT_EQ(text.back(), ' ') << text;
  return {a, sign == '-' ? -b : b, r};
}

TEST(SystemsEveryDraw, EveryShownSystemHasExactlyTheDrawnSolution) {
  long long shown = 0;
  long long drawn_again = 0;
  for (int a = 1; a <= 4; ++a) {
    for (int twice = 1; twice <= 2; ++twice) {
      for (int c = 1; c <= 9; ++c) {
        for (int d = 1; d <= 4; ++d) {
          for (int s1 = -1; s1 <= 0; ++s1) {
            for (int s2 = -1; s2 <= 0; ++s2) {
              const linear::SystemDraws first{a, twice * a, c, d, s1, s2, 1, 1};
              // A system drawn again is one without a single solution.
              const int det_before = first.a * (s2 == 0 ? 1 : -1) * d - first.b * (s1 == 0 ? 1 : -1) * c;
              if (linear::system_drawn_again(first)) {
                EXPECT_EQ(det_before, 0);
                ++drawn_again;
                continue;
              }
              for (int x = 1; x <= 9; ++x) {
                for (int y = 1; y <= 9; ++y) {
                  for (int later = 0; later < 16; ++later) {
                    linear::SystemDraws draws = first;
                    draws.x = x;
                    draws.y = y;
                    const bool negate_x = later & 1;
                    const bool negate_y = later & 2;
                    const bool asks_x = later & 8;
                    const linear::System system = linear::system_of(draws, negate_x, negate_y, later & 4, asks_x);
                    const Equation e1 = read_equation(system.first);
                    const Equation e2 = read_equation(system.second);
                    const int det = e1.x * e2.y - e2.x * e1.y;
                    ASSERT_NE(det, 0) << system.first << " / " << system.second;
                    const int nx = e1.right * e2.y - e2.right * e1.y;
                    const int ny = e1.x * e2.right - e2.x * e1.right;
                    ASSERT_EQ(nx % det, 0);
                    ASSERT_EQ(ny % det, 0);
                    EXPECT_EQ(nx / det, negate_x ? -x : x);
                    EXPECT_EQ(ny / det, negate_y ? -y : y);
                    EXPECT_EQ(system.asks_x, asks_x);
                    EXPECT_EQ(system.answer, asks_x ? nx / det : ny / det);
                    ++shown;
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  // Same equations when b = a, d = c and equal signs: 4 x 4 x 2; twice the
  // first when b = 2a, d = 2c (c 1 or 2) and equal signs: 4 x 2 x 2.
  EXPECT_EQ(drawn_again, 32 + 16);
  EXPECT_EQ(shown, (4 * 2 * 9 * 4 * 4 - 48) * 81 * 16);
}

}  // namespace
