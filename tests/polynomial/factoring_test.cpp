// Topic 1, "Factoring": forced trinomials and differences of squares row by
// row, with their redraws, and the choices over every possible draw, each
// read back as the polynomial it stands for.
#include "modules/polynomial/factoring.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>

#include "platform/cp437.h"
#include "tests/polynomial/polynomial_text.h"
#include "tests/polynomial/polynomial_topic.h"

namespace {

using polynomial_testing::choice_screen;
using polynomial_testing::Poly;
using polynomial_testing::read_polynomial;
using testing_support::cp;
using testing_support::Draw;

// Checks the factoring questions in two ways. The screen tests feed a scripted list of draws to
// the whole topic, answer by keyboard, and compare what is shown and how the answer is judged. The
// exhaustive tests leave the screen out: they call the row and choice functions directly, parse
// each text back into a polynomial, and require the first choice to equal the question and the
// other three to differ from it.
struct FactoringCase {
  const char* name;
  // Pairs of a draw's range and the value it gives, in the order the topic asks for them. The
  // closing {4, n} pairs place choices 1 to 4 in slots, and a taken slot is drawn again: {4, 2},
  // {4, 2}, {4, 1}, {4, 4}, {4, 3} puts choice 1 in slot 2 and choice 2 in slot 1.
  std::vector<Draw> draws;
  std::string row9;
  std::array<std::string, 4> slots;
  // Counted from 1: the slot drawn for choice 1, the true factoring.
  int correct_slot;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then print the name instead of raw bytes.
void PrintTo(const FactoringCase& c, std::ostream* out) { *out << c.name; }

class FactoringProblem : public ::testing::TestWithParam<FactoringCase> {};

TEST_P(FactoringProblem, ShowsTheQuestionAndItsChoicesAndJudgesTheCorrectSlot) {
  const FactoringCase& c = GetParam();
  auto h = polynomial_testing::open_topic(1);
  h->random.script(c.draws);
  // Answers with the slot after the correct one, wrapping round: 2 gives 3 and 4 gives 1, so the
  // answer is always wrong.
  h->keys().type(std::to_string(c.correct_slot % 4 + 1)).enter();
  h->run();
  polynomial_testing::expect_choice_question(
      *h, choice_screen({4, 11, "Factoring"},
                        {{7, 5, "Which of the following is"}, {8, 5, "a complete factoring of"}, {9, 5, c.row9}}, 6,
                        c.slots));
  polynomial_testing::expect_wrong_choice_verdict(*h, c.correct_slot);
  // The script must be used up: a redraw that did not happen would leave pairs over.
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Factoring, FactoringProblem,
    ::testing::Values(
        FactoringCase{"trinomial_with_a_negative_root",
                      {
                          {8, 3},
                          {9, 1}, {9, 1}, {50, 1}, {2, 2},          // x² - x + 0: no constant, drawn again (no sign draw for -)
                          {9, 2}, {9, 5}, {50, 7}, {2, 1}, {4, 1},  // the middle sign + and the root -5
                          {4, 2}, {4, 2}, {4, 1}, {4, 4}, {4, 3},
                      },
                      "2x² + 7x - 15?",
                      {"(x - 5)(2x + 3)", "(x + 5)(2x - 3)", "(x - 1)(2x - 15)", "(x + 1)(2x + 15)"},
                      2},
        FactoringCase{"trinomial_whose_choice_3_raises_the_constant",
                      {
                          {8, 7},
                          {9, 1}, {9, 3}, {50, 2}, {2, 1}, {4, 2},  // the root stays 3
                          {4, 1}, {4, 2}, {4, 3}, {4, 4},
                      },
                      "x² + 2x - 15?",
                      {"(x - 3)(x + 5)", "(x + 3)(x - 5)", "(x - 1)(x + 16)", "(x + 1)(x - 16)"},
                      1},
        FactoringCase{"trinomial_with_a_common_factor",
                      {
                          {8, 1},
                          {9, 9}, {9, 9}, {50, 50}, {2, 1}, {4, 2},  // constant -1179: too large, drawn again
                          {9, 3}, {9, 2}, {50, 3}, {2, 2},
                          {4, 4}, {4, 3}, {4, 2}, {4, 1},
                      },
                      "3x² - 3x - 6?",
                      {"3(x + 1)(x - 3)", "3(x - 1)(x + 3)", "3(x + 2)(x - 1)", "3(x - 2)(x + 1)"},
                      4},
        FactoringCase{"trinomial_without_written_ones",
                      {
                          {8, 2},
                          {9, 1}, {9, 1}, {50, 1}, {2, 1}, {4, 4},  // root 1: choice 3 keeps it
                          {4, 1}, {4, 2}, {4, 3}, {4, 4},
                      },
                      "x² + x - 2?",
                      {"(x - 1)(x + 2)", "(x + 1)(x - 2)", "(x - 1)(x + 3)", "(x + 1)(x - 3)"},
                      1},
        FactoringCase{"trinomial_with_a_two_column_middle",
                      {
                          {8, 4},
                          {9, 4}, {9, 3}, {50, 12}, {2, 2},  // 4x² - 12x + 0: drawn again
                          {9, 1}, {9, 4}, {50, 13}, {2, 1}, {4, 3},
                          {4, 1}, {4, 2}, {4, 3}, {4, 4},
                      },
                      "x² + 13x - 68?",
                      {"(x - 4)(x + 17)", "(x + 4)(x - 17)", "(x - 1)(x + 69)", "(x + 1)(x - 69)"},
                      1},
        FactoringCase{"difference_of_squares",
                      {
                          {8, 8},
                          {9, 2}, {9, 3}, {2, 1}, {2, 2},
                          {4, 1}, {4, 2}, {4, 3}, {4, 4},
                      },
                      "4x² - 9?",
                      {"(2x - 3)(2x + 3)", "(2x - 3)(2x - 3)", "(2x - 9)(2x + 9)", "(2x + 9)(2x + 9)"},
                      1},
        FactoringCase{"difference_of_squares_with_a_common_factor",
                      {
                          {8, 8},
                          {9, 2}, {9, 2}, {2, 2}, {8, 4}, {2, 1},  // q reduced to 1: 25 in its place
                          {4, 3}, {4, 1}, {4, 2}, {4, 4},
                      },
                      "4x² - 4?",
                      {"4(x + 1)(x + 1)", "4(x - 25)(x + 25)", "4(x - 1)(x + 1)", "4(x - 25)(x - 25)"},
                      3},
        FactoringCase{"difference_of_ones",
                      {
                          {8, 8},
                          {9, 1}, {9, 1}, {2, 1}, {8, 1}, {2, 2},
                          {4, 1}, {4, 2}, {4, 3}, {4, 4},
                      },
                      "x² - 1?",
                      {"(x - 1)(x + 1)", "(x - 1)(x - 1)", "(x - 4)(x + 4)", "(x + 4)(x + 4)"},
                      1}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(FactoringProblem, TheCorrectSlotIsJudgedCorrect) {
  auto h = polynomial_testing::open_topic(1);
  // Roots 3 and 1 give 9x² - 1, and {4, 2} puts its factoring in slot 2, the key typed below.
  h->random.script({{8, 8}, {9, 3}, {9, 1}, {2, 1}, {8, 2}, {2, 2}, {4, 2}, {4, 1}, {4, 3}, {4, 4}});
  h->keys().type("2").enter();
  h->run();
  EXPECT_EQ(h->at(12, 6, 20), cp("2)  (3x - 1)(3x + 1)"));
  polynomial_testing::expect_correct_verdict(*h);
}

// The texts are CP437 bytes, converted here so that ² is readable in failure messages.
std::string utf8(const std::string& cp437) { return platform::cp437_to_utf8(cp437); }

// Every trinomial the topic can ask (the root negative only with the middle
// sign +; a zero or too large constant left out): the first choice is its
// factoring, no other choice is.
TEST(FactoringChoices, EveryTrinomialHasOneFactoringAmongItsChoices) {
  int problems = 0;
  for (int a = 1; a <= 9; ++a) {
    for (int root = 1; root <= 9; ++root) {
      for (int c = 1; c <= 50; ++c) {
        for (int d : {1, -1}) {
          // Both signs of the root: a = 2, b = -5, c = 7, d = 1 gives the constant -15, so 2x² +
          // 7x - 15, which is (x + 5)(2x - 3).
          for (int b : {root, -root}) {
            if (d == -1 && b < 0) continue;
            const int constant = polynomial::trinomial_constant(a, b, c, d);
            // A constant of exactly 200 in size is kept; a = 9, b = 9, c = 50, d = 1 gives -1179
            // and is left out.
            if (constant == 0 || std::abs(constant) > 200) continue;
            ++problems;
            // The row is built from the constant without the root, the choices below from the root
            // without the constant, so their agreement checks one against the other.
            std::string row = polynomial::trinomial_row(a, c, d, constant);
            row.pop_back();  // the "?"
            const auto question = read_polynomial(row);
            ASSERT_TRUE(question) << utf8(row);
            const auto texts = polynomial::trinomial_choices(a, b, c, d);
            for (std::size_t i = 0; i < 4; ++i) {
              const auto value = read_polynomial(texts[i]);
              ASSERT_TRUE(value) << utf8(texts[i]);
              if (i == 0) {
                EXPECT_EQ(*value, *question) << utf8(texts[i]);
              } else {
                // Compared as polynomials, so a choice that is the right factoring with its
                // brackets swapped is caught too.
                EXPECT_NE(*value, *question) << "choice " << i + 1 << " " << utf8(texts[i]);
              }
            }
          }
        }
      }
    }
  }
  // Without this, a constant that always came out as 0 would skip every combination and the test
  // would pass having checked nothing.
  EXPECT_GT(problems, 0);
}

TEST(FactoringChoices, EveryDifferenceOfSquaresHasOneFactoringAndFourDifferentTexts) {
  for (int p_root = 1; p_root <= 9; ++p_root) {
    for (int q_root = 1; q_root <= 9; ++q_root) {
      const int p = p_root * p_root;
      const int q = q_root * q_root;
      std::string row = polynomial::difference_row(p, q);
      row.pop_back();  // the "?"
      const auto question = read_polynomial(row);
      ASSERT_TRUE(question) << utf8(row);
      // The lambda runs once for each sequence of draws the choices can ask for; a failed ASSERT
      // inside it leaves only that run, and the walk goes on.
      const double played = polynomial_testing::for_each_path([&](const polynomial::Draw& draw, const double&) {
        const auto texts = polynomial::difference_choices(p, q, draw);
        for (std::size_t i = 0; i < 4; ++i) {
          const auto value = read_polynomial(texts[i]);
          ASSERT_TRUE(value) << utf8(texts[i]);
          if (i == 0) {
            EXPECT_EQ(*value, *question) << utf8(texts[i]);
          } else {
            EXPECT_NE(*value, *question) << "choice " << i + 1 << " " << utf8(texts[i]);
          }
          // The wrong choices must also differ from each other, which comparing them with the
          // question cannot show.
          for (std::size_t j = 0; j < i; ++j) EXPECT_NE(texts[i], texts[j]);
        }
      });
      // A total of 1 means that no sequence of draws was cut off.
      EXPECT_DOUBLE_EQ(played, 1.0);
    }
  }
}

}  // namespace
