// The polynomial equations drill program from start-up to the hand-over back
// to the main menu program: every topic and every kind of "Monomials and
// Polynomials", right and wrong answers, the current score, the final scores
// and the topic menu.
#include <gtest/gtest.h>

#include <string>

#include "modules/polynomial/polynomial_module.h"
#include "tests/polynomial/polynomial_topic.h"

namespace {

using testing_support::DrillHarness;

TEST(PolynomialProgram, RunsEveryTopicAndHandsBackToTheMainMenu) {
  DrillHarness h(polynomial::make_module());  // the block names topic 1
  // clang-format off
  h.random.script({
      // Factoring: 4x² - 9, 2x² + 7x - 15, x² - 1.
      {8, 8}, {9, 2}, {9, 3}, {2, 1}, {2, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
      {8, 3}, {9, 2}, {9, 5}, {50, 7}, {2, 1}, {4, 1}, {4, 2}, {4, 2}, {4, 1}, {4, 4}, {4, 3},
      {8, 8}, {9, 1}, {9, 1}, {2, 1}, {8, 1}, {2, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
      // Monomials and Polynomials: each kind once.
      {5, 1}, {9, 3}, {9, 6}, {8, 5}, {20, 12}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
      {5, 2}, {9, 4}, {9, 5}, {8, 3}, {12, 6}, {4, 4}, {4, 3}, {4, 2}, {4, 1},
      {5, 3}, {9, 2}, {9, 3}, {9, 1}, {9, 4}, {2, 1}, {2, 1}, {2, 2}, {3, 1}, {4, 3}, {4, 1}, {4, 2}, {4, 4},
      {5, 4}, {2, 1}, {9, 3}, {9, 4}, {9, 5}, {9, 2}, {2, 1}, {2, 2}, {4, 3}, {4, 2}, {4, 1}, {4, 3}, {4, 4},
      {5, 5}, {2, 2}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {2, 1}, {2, 2}, {2, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
      // Quadratic Equations: 5x² = 45, the smallest root of x² - 1x = 20, a solution set.
      {5, 1}, {20, 5}, {20, 3},
      {5, 3}, {20, 4}, {20, 5}, {2, 1}, {2, 1}, {2, 2},
      {5, 5}, {20, 4}, {20, 3}, {2, 2}, {2, 1}, {4, 3}, {4, 1}, {4, 4}, {4, 2},
  });
  // clang-format on
  auto row_at = [&](int r, int col, const std::string& utf8) { testing_support::expect_text(h, r, col, utf8); };
  auto final_score = [&](const std::string& name, int answered, int correct, int percent) {
    testing_support::expect_final_score(h, name, answered, correct, percent);
  };
  auto topic_menu = [&] {
    testing_support::expect_topic_menu(h, "Polynomial Equations Menu", 3,
                                       {"Factoring", "Monomials and Polynomials", "Quadratic Equations"});
  };
  auto right = [&](const platform::Screen&) { testing_support::expect_correct_verdict(h); };

  h.keys()
      .enter()  // the title screen of the topic handed over
      // Factoring: a right choice, a wrong one, the current score.
      .check([&](const platform::Screen&) {
        row_at(4, 11, "Factoring");
        row_at(9, 5, "4x² - 9?");
      })
      .type("1")
      .enter()
      .check(right)
      .enter()
      .check([&](const platform::Screen&) { row_at(9, 5, "2x² + 7x - 15?"); })
      .type("3")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_wrong_choice_verdict(h, 2); })
      .fkey(4)
      .check([&](const platform::Screen&) { row_at(11, 6, "Number answered:    2"); })
      .enter()
      // Esc while the answer field is open ends the topic.
      .check([&](const platform::Screen&) { row_at(9, 5, "x² - 1?"); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Factoring", 2, 1, 50); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Monomials and Polynomials: the five kinds.
      .type("2")
      .enter()
      .check([&](const platform::Screen&) { row_at(7, 5, " 18xⁿ (n = 12) divided by"); })
      .type("1")
      .enter()
      .check(right)
      .enter()
      .check([&](const platform::Screen&) { row_at(7, 5, " 5xⁿ (n = 6) multiplied by"); })
      .type("4")
      .enter()
      .check(right)
      .enter()
      .check([&](const platform::Screen&) { row_at(8, 0, "(2x + 3)(x - 4) as a polynomial?"); })
      .type("1")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_wrong_choice_verdict(h, 3); })
      .enter()
      .check([&](const platform::Screen&) { row_at(7, 4, "Subtracting 3x + 4y  from"); })
      .type("2")
      .enter()
      .check(right)
      .enter()
      .check([&](const platform::Screen&) { row_at(8, 2, "by x + 2  the remainder is"); })
      .type("1")
      .enter()
      .check(right)
      .escape()
      .check([&](const platform::Screen&) { final_score("Monomials and Polynomials", 5, 4, 80); })
      .enter()
      // Quadratic Equations: typed roots, one negative, and a solution set.
      .type("3")
      .enter()
      .check([&](const platform::Screen&) { row_at(7, 0, "Find the positive root of 5x² = 45."); })
      .type("3")
      .enter()
      .check(right)
      .enter()
      .check([&](const platform::Screen&) { row_at(9, 9, "x² - 1x = 20"); })
      .type("4")
      .enter()
      .check([&](const platform::Screen&) { polynomial_testing::expect_wrong_typed_verdict(h, -4); })
      .enter()
      .check([&](const platform::Screen&) { row_at(8, 1, "x² - 1x - 12 = 0 is"); })
      .type("3")
      .enter()
      .check(right)
      .escape()
      .check([&](const platform::Screen&) { final_score("Quadratic Equations", 3, 2, 67); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Esc on the topic menu hands over to the main menu program.
      .escape();

  testing_support::expect_whole_run_handed_back(h, 3);
}

}  // namespace
