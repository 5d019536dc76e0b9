// Kind 4 of "Monomials and Polynomials", subtraction: forced questions row
// by row (the example of each variant, the mended choice 2, a digit before
// ²), and every possible draw, each choice read back as the polynomial it
// stands for.
#include "modules/polynomial/subtraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

#include "platform/cp437.h"
#include "tests/polynomial/polynomial_text.h"
#include "tests/polynomial/polynomial_topic.h"

namespace {

using polynomial_testing::choice_screen;
using polynomial_testing::Poly;
using polynomial_testing::term;
using polynomial_testing::Text;
using polynomial_testing::operator+;
using polynomial_testing::operator-;
using testing_support::Draw;

struct SubtractionCase {
  const char* name;
  std::vector<Draw> draws;
  std::string row7;
  std::string row8;
  std::array<std::string, 4> choices;  // in slots 1 to 4
};

void PrintTo(const SubtractionCase& c, std::ostream* out) { *out << c.name; }

class SubtractionProblem : public ::testing::TestWithParam<SubtractionCase> {};

TEST_P(SubtractionProblem, ShowsTheQuestionAndItsChoices) {
  const SubtractionCase& c = GetParam();
  auto h = polynomial_testing::open_topic(2);
  std::vector<Draw> draws = {{5, 4}};
  draws.insert(draws.end(), c.draws.begin(), c.draws.end());
  draws.insert(draws.end(), {{4, 1}, {4, 2}, {4, 3}, {4, 4}});
  h->random.script(draws);
  h->keys().type("1").enter();
  h->run();
  const bool two_terms = c.draws[0].value == 1;
  polynomial_testing::expect_choice_question(
      *h, choice_screen({4, 5, "Monomials and Polynomials"},
                        {{7, two_terms ? 4 : 3, c.row7}, {8, two_terms ? 4 : 3, c.row8}}, 7, c.choices));
  polynomial_testing::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Subtraction, SubtractionProblem,
    ::testing::Values(
        SubtractionCase{"two_terms",
                        {{2, 1}, {9, 3}, {9, 4}, {9, 5}, {9, 2}, {2, 1}, {2, 2}, {4, 3}},
                        "Subtracting 3x + 4y  from", "5x - 2y is",
                        {" 2x - 6y", " 2x + 6y", " 2x + 6 ", " 8x + 2y"}},
        SubtractionCase{"two_terms_with_equal_x_terms",
                        {{2, 1}, {9, 3}, {9, 4}, {9, 3}, {9, 2}, {2, 1}, {2, 2}},  // no draw of 4 without an x term
                        "Subtracting 3x + 4y  from", "3x - 2y is",
                        {"-6y", " 6y", " 6 ", " 6x + 2y"}},
        SubtractionCase{"two_terms_of_the_same_polynomial",
                        {{2, 1}, {9, 2}, {9, 3}, {9, 2}, {9, 3}, {2, 1}, {2, 1}},  // the first sign turns to -
                        "Subtracting 2x - 3y  from", "2x + 3y is",
                        {" 6y", "-6y", "-6 ", " 4x "}},
        SubtractionCase{"two_terms_with_equal_y_terms",
                        {{2, 1}, {9, 2}, {9, 4}, {9, 5}, {9, 4}, {2, 2}, {2, 2}, {4, 3}},
                        "Subtracting 2x - 4y  from", "5x - 4y is",
                        {" 3x ", "-3x ", "-3  ", " 7x - 8y"}},
        SubtractionCase{"three_terms",
                        {{2, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 2}, {9, 7}, {9, 3}, {2, 1}, {2, 2}, {2, 2}, {2, 1},
                         {4, 2}, {4, 1},
                         {9, 8}, {9, 6}},  // the last digit 8 drawn again
                        "Subtracting 3x² + 4x - 5  from", "2x² - 7x + 3  is",
                        {"-1x² - 11x + 8", " 1x² - 11x - 8", "-1x² - 11x - 6", " 5x² - 3x - 2"}},
        // Equal constants: reversing them alone would repeat the difference.
        SubtractionCase{"three_terms_with_equal_constants",
                        {{2, 2}, {9, 7}, {9, 5}, {9, 1}, {9, 2}, {9, 2}, {9, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2},
                         {4, 2}, {4, 3}, {9, 4}},
                        "Subtracting 7x² - 5x - 1  from", "2x² - 2x - 1  is",
                        {"-5x² + 3x ", " 5x² + 3x ", "-5x² + 4x ", " 9x² - 7x - 2"}},
        SubtractionCase{"three_terms_with_equal_squares_and_constants",
                        {{2, 2}, {9, 2}, {9, 3}, {9, 4}, {9, 2}, {9, 5}, {9, 4}, {2, 1}, {2, 1}, {2, 1}, {2, 1},
                         {4, 3}, {4, 1}, {9, 5}},
                        "Subtracting 2x² + 3x + 4  from", "2x² + 5x + 4  is",
                        {" 2x ", "-2x ", "-5x ", " 4x² + 8x + 8"}},
        // Only the constants differ: the first draw of 4 is made all the
        // same, and no second one.
        SubtractionCase{"three_terms_differing_in_the_constants_only",
                        {{2, 2}, {9, 2}, {9, 3}, {9, 4}, {9, 2}, {9, 3}, {9, 7}, {2, 1}, {2, 1}, {2, 1}, {2, 1},
                         {4, 1}, {9, 3}, {9, 5}},
                        "Subtracting 2x² + 3x + 4  from", "2x² + 3x + 7  is",
                        {" 3", "-3", "-5", " 4x² + 6x + 11"}},
        // The last digit of choice 2 stands before the ² (a byte above 127).
        SubtractionCase{"three_terms_differing_in_the_squares_only",
                        {{2, 2}, {9, 7}, {9, 3}, {9, 4}, {9, 2}, {9, 3}, {9, 4}, {2, 1}, {2, 1}, {2, 1}, {2, 1},
                         {4, 1}, {4, 2}, {9, 5}, {9, 3}},
                        "Subtracting 7x² + 3x + 4  from", "2x² + 3x + 4  is",
                        {"-5x² ", " 5x² ", "-3x² ", " 9x² + 6x + 8"}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(SubtractionTerms, TwoAndThreeTermTexts) {
  const std::map<std::tuple<int, int>, std::string> two = {
      {{2, -6}, " 2x - 6y"}, {{-2, 6}, "-2x + 6y"}, {{0, -6}, "-6y"}, {{3, 0}, " 3x "}};
  for (const auto& [uv, text] : two) EXPECT_EQ(polynomial::two_terms(std::get<0>(uv), std::get<1>(uv)), text);
  const std::map<std::tuple<int, int, int>, std::string> three = {
      {{2, -3, 5}, " 2x² - 3x + 5"}, {{-1, 3, -2}, "-1x² + 3x - 2"}, {{0, -3, 5}, "-3x + 5"}, {{0, 0, 7}, " 7"},
      {{4, 0, -1}, " 4x² - 1"},      {{1, 12, 0}, " 1x² + 12x "}};
  for (const auto& [uvw, text] : three) {
    EXPECT_EQ(platform::cp437_to_utf8(polynomial::three_terms(std::get<0>(uvw), std::get<1>(uvw), std::get<2>(uvw))),
              text);
  }
}

std::string utf8(const std::string& cp437) { return platform::cp437_to_utf8(cp437); }

// The difference asked on rows 7 and 8: the second row's polynomial less
// the first's.
Poly asked_difference(const polynomial::QuestionRows& rows) {
  const auto subtrahend = polynomial_testing::between(rows[0], "Subtracting ", " from");
  const auto minuend = polynomial_testing::between(rows[1], "", " is");
  const auto from = subtrahend ? polynomial_testing::read_polynomial(*subtrahend) : std::nullopt;
  const auto to = minuend ? polynomial_testing::read_polynomial(*minuend) : std::nullopt;
  EXPECT_TRUE(from && to) << utf8(rows[0]) << " / " << utf8(rows[1]);
  return from && to ? *to - *from : Poly{};
}

void expect_one_right(const drillkit::ChoiceTexts& texts, const Poly& right) {
  for (std::size_t i = 0; i < 4; ++i) {
    const auto value = polynomial_testing::read_polynomial(texts[i]);
    ASSERT_TRUE(value) << utf8(texts[i]);
    if (i == 0) {
      EXPECT_EQ(*value, right) << utf8(texts[i]);
    } else {
      EXPECT_NE(*value, right) << "choice " << i + 1 << " " << utf8(texts[i]) << " for " << utf8(texts[0]);
    }
  }
}

// Every 4a problem with every path of its draws.
TEST(SubtractionChoices, EveryTwoTermDifferenceIsTheFirstChoiceAndNoOther) {
  for (int a = 1; a <= 9; ++a) {
    for (int c = 1; c <= 9; ++c) {
      for (int n = 1; n <= 9; ++n) {
        for (int m = 1; m <= 9; ++m) {
          for (int d0 : {1, -1}) {
            for (int e : {1, -1}) {
              const int d = n == a && m == c && e == d0 ? -d0 : d0;
              const Poly right = asked_difference(polynomial::two_term_rows(a, c, n, m, d, e));
              const double played = polynomial_testing::for_each_path([&](const polynomial::Draw& draw, const double&) {
                expect_one_right(polynomial::two_term_choices(a, c, n, m, d, e, draw), right);
              });
              EXPECT_DOUBLE_EQ(played, 1.0);
            }
          }
        }
      }
    }
  }
}

// Every 4b problem. Its choices 1 to 3 depend on the numbers drawn only
// through m - a (and so whether m < a), o·e - c·d and q·s2 - n·s1, so one set
// of numbers is taken for each of these differences (never all three 0: the
// sign d is then turned round); its fourth, the sum, has the leading
// coefficient a + m, never m - a. Choice 2 is played on every path of its
// draws, and choice 3 on every digit drawn for each choice 2 (a digit drawn
// again repeats the path before it and is cut off).
TEST(SubtractionChoices, EveryThreeTermDifferenceIsTheFirstChoiceAndNoOther) {
  std::map<int, std::pair<int, int>> by_sign_difference;  // o·e - c·d: one (c·d, o·e)
  for (int c = 1; c <= 9; ++c) {
    for (int o = 1; o <= 9; ++o) {
      for (int d : {1, -1}) {
        for (int e : {1, -1}) by_sign_difference.emplace(o * e - c * d, std::pair{c * d, o * e});
      }
    }
  }
  auto abs_sign = [](int signed_value) { return std::pair{std::abs(signed_value), signed_value > 0 ? 1 : -1}; };
  auto expect_wrong = [](const std::string& text, const Poly& right, const char* which) {
    const auto value = polynomial_testing::read_polynomial(text);
    ASSERT_TRUE(value) << utf8(text);
    EXPECT_NE(*value, right) << which << " " << utf8(text);
  };
  for (int lead_difference = -8; lead_difference <= 8; ++lead_difference) {
    const int a = lead_difference < 0 ? 9 : 1;
    const int m = a + lead_difference;
    for (const auto& [x_difference, x_terms] : by_sign_difference) {
      for (const auto& [constant_difference, constants] : by_sign_difference) {
        if (lead_difference == 0 && x_difference == 0 && constant_difference == 0) continue;
        // Plain variables, not bindings: the lambdas below capture them
        // (clang 14 captures no structured binding).
        int c, d, o, e, n, s1, q, s2;
        std::tie(c, d) = abs_sign(x_terms.first);
        std::tie(o, e) = abs_sign(x_terms.second);
        std::tie(n, s1) = abs_sign(constants.first);
        std::tie(q, s2) = abs_sign(constants.second);
        const Poly right = asked_difference(polynomial::three_term_rows(a, c, n, m, o, q, d, e, s1, s2));
        EXPECT_EQ(right, term(lead_difference, 2) + term(x_difference, 1) + term(constant_difference));

        int next = 0;  // any draws: 1, 2, 1, ...
        expect_one_right(
            polynomial::three_term_choices(a, c, n, m, o, q, d, e, s1, s2, [&next](int) { return next++ % 2 + 1; }),
            right);
        std::set<std::string> second_choices;
        const double played = polynomial_testing::for_each_path([&](const polynomial::Draw& draw, const double&) {
          second_choices.insert(polynomial::wrong_order_terms(a, c, n, m, o, q, d, e, s1, s2, draw));
        });
        EXPECT_DOUBLE_EQ(played, 1.0);
        for (const std::string& second : second_choices) {
          expect_wrong(second, right, "choice 2");
          polynomial_testing::for_each_path(
              [&](const polynomial::Draw& draw, const double&) {
                expect_wrong(polynomial::changed_last_digit(second, m < a, draw), right, "choice 3");
              },
              1);
        }
      }
    }
  }
}

}  // namespace
