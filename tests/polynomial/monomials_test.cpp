// Topic 2, "Monomials and Polynomials": the kind draw, the quotient and the
// product of powers on this topic's screen, and kind 3, the product of two
// binomials: forced questions row by row and every possible draw, each
// choice read back as the polynomial it stands for.
#include <gtest/gtest.h>

#include <ostream>

#include "modules/polynomial/binomial_product.h"
#include "platform/cp437.h"
#include "tests/polynomial/polynomial_text.h"
#include "tests/polynomial/polynomial_topic.h"

namespace {

using polynomial_testing::choice_screen;
using polynomial_testing::Poly;
using polynomial_testing::term;
using polynomial_testing::Text;
using polynomial_testing::operator*;
using polynomial_testing::operator+;
using testing_support::Draw;

const Text heading = {4, 5, "Monomials and Polynomials"};

struct MonomialCase {
  const char* name;
  std::vector<Draw> draws;
  std::vector<Text> question;
  std::array<std::string, 4> slots;
  int correct_slot;
};

void PrintTo(const MonomialCase& c, std::ostream* out) { *out << c.name; }

class MonomialProblem : public ::testing::TestWithParam<MonomialCase> {};

TEST_P(MonomialProblem, ShowsTheQuestionAndItsChoicesAndJudgesTheCorrectSlot) {
  const MonomialCase& c = GetParam();
  auto h = polynomial_testing::open_topic(2);
  h->random.script(c.draws);
  h->keys().type(std::to_string(c.correct_slot % 4 + 1)).enter();
  h->run();
  polynomial_testing::expect_choice_question(*h, choice_screen(heading, c.question, 7, c.slots));
  polynomial_testing::expect_wrong_choice_verdict(*h, c.correct_slot);
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Monomials, MonomialProblem,
    ::testing::Values(
        MonomialCase{"quotient_of_powers",
                     {{5, 1}, {9, 3}, {9, 6}, {8, 5}, {20, 12}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 5, " 18xⁿ (n = 12) divided by"}, {8, 5, " 3xⁿ (n = 5) is equal to"}},
                     {"  6xⁿ  (n = 7)", " 15xⁿ  (n = 7)", "  6xⁿ  (n = 2)", " 15xⁿ  (n = 2)"},
                     1},
        MonomialCase{"product_of_powers",
                     {{5, 2}, {9, 4}, {9, 5}, {8, 3}, {12, 6}, {4, 4}, {4, 3}, {4, 2}, {4, 1}},
                     {{7, 5, " 5xⁿ (n = 6) multiplied by"}, {8, 5, " 4xⁿ (n = 3) is equal to"}},
                     {"  9xⁿ  (n = 18)", " 20xⁿ  (n = 18)", "  9xⁿ  (n = 9)", " 20xⁿ  (n = 9)"},
                     4},
        MonomialCase{"binomials_on_two_rows",
                     {{5, 3}, {9, 2}, {9, 3}, {9, 1}, {9, 4}, {2, 1}, {2, 1}, {2, 2}, {3, 1},
                      {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 0, "Which of the following expresses"}, {8, 0, "(2x + 3)(x - 4) as a polynomial?"}},
                     {" 2x² - 5x - 12", " 2x² + 5x + 12", " 2x² + 5x - 12", " 2x² - 5x + 12"},
                     1},
        MonomialCase{"binomials_on_one_row_with_the_leading_coefficients_added",
                     {{5, 3},
                      {9, 1}, {9, 3}, {9, 1}, {9, 3}, {2, 1}, {2, 2}, {2, 1},  // (x - 3)(x + 3): no x term, drawn again
                      {9, 2}, {9, 3}, {9, 1}, {9, 4}, {2, 2}, {2, 1}, {2, 2}, {3, 2},
                      {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 0, "(2x + 3) multiplied by (x - 4) is"}},
                     {" 2x² - 5x - 12", " 2x² + 5x + 12", " 2x² + 5x - 12", " 3x² - 5x - 12"},
                     1},
        MonomialCase{"binomials_with_the_four_numbers_summed",
                     {{5, 3}, {9, 1}, {9, 3}, {9, 1}, {9, 4}, {2, 1}, {2, 1}, {2, 1}, {3, 3},
                      {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 0, "Which of the following expresses"}, {8, 0, "(x + 3)(x + 4) as a polynomial?"}},
                     {"x² + 7x + 12", "x² - 7x - 12", "x² - 7x + 12", "x² + 9x + 12"},
                     1},
        // The sum of the four numbers is the product's coefficient of x:
        // another variant of choice 4 is drawn.
        MonomialCase{"binomials_whose_summed_numbers_would_be_correct",
                     {{5, 3}, {9, 2}, {9, 2}, {9, 2}, {9, 6}, {2, 1}, {2, 2}, {2, 1}, {3, 3}, {3, 1},
                      {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 0, "Which of the following expresses"}, {8, 0, "(2x - 2)(2x + 6) as a polynomial?"}},
                     {" 4x² + 8x - 12", " 4x² - 8x + 12", " 4x² - 8x - 12", " 4x² + 8x + 12"},
                     1},
        // Twos everywhere: the summed numbers are again correct, and adding
        // the leading coefficients would equal multiplying them.
        MonomialCase{"binomials_of_twos",
                     {{5, 3}, {9, 2}, {9, 2}, {9, 2}, {9, 2}, {2, 2}, {2, 1}, {2, 1}, {3, 3}, {3, 2}, {3, 1},
                      {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 0, "(2x + 2) multiplied by (2x + 2) is"}},
                     {" 4x² + 8x + 4", " 4x² - 8x - 4", " 4x² - 8x + 4", " 4x² + 8x - 4"},
                     1}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

std::string utf8(const std::string& cp437) { return platform::cp437_to_utf8(cp437); }

// Every product the topic can ask, with every path of the draws of choice 4
// up to six draws (a variant drawn again repeats the draws before it, so the
// paths cut off give nothing new): the first choice is the product, no other
// choice is.
TEST(BinomialProductChoices, EveryProductIsTheFirstChoiceAndNoOther) {
  int products = 0;
  for (int a = 1; a <= 9; ++a) {
    for (int c = 1; c <= 9; ++c) {
      for (int n = 1; n <= 9; ++n) {
        for (int m = 1; m <= 9; ++m) {
          for (int d : {1, -1}) {
            for (int e : {1, -1}) {
              if (c * d * n + m * e * a == 0) continue;
              ++products;
              const auto question =
                  polynomial_testing::read_polynomial(polynomial::binomial(a, d, c) + polynomial::binomial(n, e, m));
              ASSERT_TRUE(question);
              EXPECT_EQ(*question, (term(a, 1) + term(d * c)) * (term(n, 1) + term(e * m)));
              const double played = polynomial_testing::for_each_path(
                  [&](const polynomial::Draw& draw, const double&) {
                    const auto texts = polynomial::binomial_product_choices(a, c, n, m, d, e, draw);
                    for (std::size_t i = 0; i < 4; ++i) {
                      const auto value = polynomial_testing::read_polynomial(texts[i]);
                      ASSERT_TRUE(value) << utf8(texts[i]);
                      if (i == 0) {
                        EXPECT_EQ(*value, *question) << utf8(texts[i]);
                      } else {
                        EXPECT_NE(*value, *question) << "choice " << i + 1 << " " << utf8(texts[i]);
                      }
                    }
                  },
                  6);
              EXPECT_GT(played, 0.9);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(products, 0);
}

}  // namespace
