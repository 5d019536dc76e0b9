// Kind 5 of "Monomials and Polynomials", division: forced questions row by
// row (the example of each variant, choice 4 that would repeat the quotient,
// "(n=" kept in its column), and every possible draw, each choice read back
// as the polynomial or the number it stands for.
#include "modules/polynomial/division.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "platform/cp437.h"
#include "tests/polynomial/polynomial_text.h"
#include "tests/polynomial/polynomial_topic.h"

namespace {

using polynomial_testing::choice_screen;
using polynomial_testing::Poly;
using polynomial_testing::term;
using polynomial_testing::operator+;
using testing_support::Draw;

struct DivisionCase {
  const char* name;
  std::vector<Draw> draws;  // after the kind, up to the slots
  std::string row7;
  std::string row8;
  std::array<std::string, 4> choices;  // in slots 1 to 4
};

void PrintTo(const DivisionCase& c, std::ostream* out) { *out << c.name; }

class DivisionProblem : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionProblem, ShowsTheQuestionAndItsChoices) {
  const DivisionCase& c = GetParam();
  auto h = polynomial_testing::open_topic(2);
  std::vector<Draw> draws = {{5, 5}};
  draws.insert(draws.end(), c.draws.begin(), c.draws.end());
  draws.insert(draws.end(), {{4, 1}, {4, 2}, {4, 3}, {4, 4}});
  h->random.script(draws);
  h->keys().type("2").enter();
  h->run();
  const int col = c.draws[0].value == 1 ? 1 : 2;
  polynomial_testing::expect_choice_question(
      *h, choice_screen({4, 5, "Monomials and Polynomials"}, {{7, col, c.row7}, {8, col, c.row8}}, 7, c.choices));
  polynomial_testing::expect_wrong_choice_verdict(*h, 1);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Division, DivisionProblem,
    ::testing::Values(
        DivisionCase{"quotient",
                     {{2, 1}, {9, 2}, {9, 3}, {9, 2}, {9, 4}, {7, 3}, {2, 1}, {2, 2},
                      {2, 1}},  // choice 3 with n = t - 2
                     "When 6xⁿ + 4x² - 8x (where n = 5)", "is divided by 2x, the quotient is",
                     {"3xⁿ + 2x - 4     (n= 4)", "3xⁿ + 2x - 4     (n= 3)", "3xⁿ - 2x + 4     (n= 3)",
                      "4xⁿ + 2x - 6     (n= 4)"}},
        // Each coefficient of the quotient 1: choice 4 draws all three and
        // writes two columns where the quotient writes none; "(n=" stays.
        DivisionCase{"quotient_of_ones",
                     {{2, 1}, {9, 3}, {9, 1}, {9, 1}, {9, 7}, {7, 1}, {2, 2}, {2, 1},
                      {2, 2},                   // choice 3 with n = t - 1
                      {8, 8}, {8, 1}},          // 3 - 3 and 3 - 3 are 0: 11 and 4 in their place
                     "When 3xⁿ - 3x² + 21x (where n = 3)", "is divided by 3x, the quotient is",
                     {"xⁿ - x + 7     (n= 2)", "xⁿ - x + 7     (n= 1)", "xⁿ + x - 7     (n= 2)",
                      "11xⁿ - 4x + 18 (n= 2)"}},
        // 2 less 2 is 2 divided by 2: choice 4 would be the quotient, so its
        // leading coefficient is drawn.
        DivisionCase{"quotient_of_twos",
                     {{2, 1}, {9, 2}, {9, 2}, {9, 2}, {9, 2}, {7, 2}, {2, 1}, {2, 1},
                      {2, 1},
                      {8, 8}},
                     "When 4xⁿ + 4x² + 4x (where n = 4)", "is divided by 2x, the quotient is",
                     {"2xⁿ + 2x + 2     (n= 3)", "2xⁿ + 2x + 2     (n= 2)", "2xⁿ - 2x - 2     (n= 2)",
                      "10xⁿ + 2x + 2    (n= 3)"}},
        // The same with the divisor x: the coefficients drawn for choice 4
        // come to the quotient's, and its leading one is drawn until it
        // differs.
        DivisionCase{"quotient_whose_drawn_coefficients_repeat_it",
                     {{2, 1}, {9, 1}, {9, 2}, {9, 2}, {9, 2}, {7, 7}, {2, 1}, {2, 1},
                      {2, 2},
                      {8, 1}, {8, 1}, {8, 1},   // 1 less 1 is 0: 2, 2 and 2 drawn
                      {8, 1}, {8, 5}},          // 2 again, then 6
                     "When 2xⁿ + 2x² + 2x (where n = 9)", "is divided by x, the quotient is",
                     {"2xⁿ + 2x + 2     (n= 8)", "2xⁿ + 2x + 2     (n= 7)", "2xⁿ - 2x - 2     (n= 8)",
                      "6xⁿ + 2x + 2     (n= 8)"}},
        DivisionCase{"remainder",
                     {{2, 2},
                      {9, 2}, {9, 2}, {9, 4},   // 2·2 = 4: drawn again
                      {9, 2}, {9, 3}, {9, 4}, {9, 5}, {2, 1}, {2, 2}, {2, 1}},
                     "When 3x² + 4x - 5  is divided", "by x + 2  the remainder is",
                     {"-1", " 15", "-25", "-9"}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

std::string utf8(const std::string& cp437) { return platform::cp437_to_utf8(cp437); }

// The quotient asked on rows 7 and 8: the dividend, its xⁿ read with the n
// the row gives, divided term by term by the monomial of the second row.
Poly asked_quotient(const polynomial::QuestionRows& rows) {
  const std::size_t where = rows[0].find(" (where n = ");
  const std::string before_n = rows[0].substr(0, where);
  const auto dividend_text = polynomial_testing::between(before_n, "When ", "");
  const auto divisor_text = polynomial_testing::between(rows[1], "is divided by ", ", the quotient is");
  const std::string n = rows[0].substr(where + 12, rows[0].size() - where - 13);
  const auto dividend =
      dividend_text ? polynomial_testing::read_polynomial(*dividend_text, std::stoi(n)) : std::nullopt;
  const auto divisor = divisor_text ? polynomial_testing::read_polynomial(*divisor_text) : std::nullopt;
  EXPECT_TRUE(dividend && divisor && divisor->size() == 1 && (divisor->begin()->first == std::pair{1, 0}))
      << utf8(rows[0]) << " / " << utf8(rows[1]);
  if (!dividend || !divisor || divisor->size() != 1) return {};
  const long long k = divisor->begin()->second;
  Poly quotient;
  for (const auto& [powers, c] : *dividend) {
    EXPECT_TRUE(c % k == 0 && powers.first >= 1) << utf8(rows[0]);
    quotient = quotient + term(c / k, powers.first - 1);
  }
  return quotient;
}

// The remainder asked on rows 7 and 8: the polynomial's value where the
// divisor x + s·k is 0.
long long asked_remainder(const polynomial::QuestionRows& rows) {
  const auto polynomial_text = polynomial_testing::between(rows[0], "When ", " is divided");
  const auto divisor_text = polynomial_testing::between(rows[1], "by ", " the remainder is");
  const auto p = polynomial_text ? polynomial_testing::read_polynomial(*polynomial_text) : std::nullopt;
  const auto divisor = divisor_text ? polynomial_testing::read_polynomial(*divisor_text) : std::nullopt;
  EXPECT_TRUE(p && divisor && divisor->size() == 2 && divisor->at({1, 0}) == 1)
      << utf8(rows[0]) << " / " << utf8(rows[1]);
  if (!p || !divisor || divisor->size() != 2) return 0;
  return polynomial_testing::value_at(*p, -divisor->at({0, 0}));
}

// Every quotient the variant can ask, with every path of the draws of its
// choices up to six draws (a coefficient drawn again repeats the draws
// before it): the first choice is the quotient, no other choice is.
TEST(DivisionChoices, EveryQuotientIsTheFirstChoiceAndNoOther) {
  for (int k = 1; k <= 9; ++k) {
    for (int a = 1; a <= 9; ++a) {
      for (int c = 1; c <= 9; ++c) {
        for (int h = 1; h <= 9; ++h) {
          for (int t = 3; t <= 9; ++t) {
            for (int d : {1, -1}) {
              for (int e : {1, -1}) {
                const Poly right = asked_quotient(polynomial::quotient_rows(k, a, c, h, d, e, t));
                std::set<std::string> judged;  // the paths share most of their texts
                const double played = polynomial_testing::for_each_path(
                    [&](const polynomial::Draw& draw, const double&) {
                      const auto texts = polynomial::quotient_choices(k, a, c, h, d, e, t, draw);
                      for (std::size_t i = 0; i < 4; ++i) {
                        if (!judged.insert(std::to_string(i) + texts[i]).second) continue;
                        const auto value = polynomial_testing::read_quotient(texts[i]);
                        ASSERT_TRUE(value) << utf8(texts[i]);
                        if (i == 0) {
                          EXPECT_EQ(*value, right) << utf8(texts[i]);
                        } else {
                          EXPECT_NE(*value, right) << "choice " << i + 1 << " " << utf8(texts[i]);
                        }
                      }
                      // "(n=" in one column in every choice.
                      EXPECT_EQ(texts[3].find("(n="), texts[0].find("(n=")) << utf8(texts[3]);
                    },
                    6);
                EXPECT_GT(played, 0.95);
              }
            }
          }
        }
      }
    }
  }
}

// Every remainder the variant can ask: the first choice is the value of the
// polynomial at the root of the divisor, and the four values differ.
TEST(DivisionChoices, EveryRemainderIsTheFirstChoiceAndNoOther) {
  for (int k = 1; k <= 9; ++k) {
    for (int a = 1; a <= 9; ++a) {
      for (int c = 1; c <= 9; ++c) {
        if (k * a == c) continue;  // drawn again
        for (int n = 1; n <= 9; ++n) {
          for (int d : {1, -1}) {
            for (int e : {1, -1}) {
              for (int s : {1, -1}) {
                const long long right = asked_remainder(polynomial::remainder_rows(k, a, c, n, d, e, s));
                const auto texts = polynomial::remainder_choices(k, a, c, n, d, e, s);
                std::set<long long> values;
                for (const std::string& text : texts) {
                  const auto value = polynomial_testing::read_polynomial(text);
                  ASSERT_TRUE(value) << text;
                  values.insert(value->empty() ? 0 : value->begin()->second);
                }
                EXPECT_EQ(values.size(), 4u) << texts[0];
                const auto first = polynomial_testing::read_polynomial(texts[0]);
                EXPECT_EQ(*first, term(right)) << texts[0];
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
