// The fraction drill program from start-up to the hand-over back to the main
// menu program: both topics, wrong and right answers, the current score,
// the final scores and the topic menu.
#include <gtest/gtest.h>

#include <string>

#include "modules/fraction/fraction_module.h"
#include "tests/fraction/fraction_topic.h"

namespace {

using testing_support::DrillHarness;

TEST(FractionProgram, RunsBothTopicsAndHandsBackToTheMainMenu) {
  DrillHarness h(fraction::make_module());  // the block names topic 1
  // clang-format off
  h.random.script({
      // Fractions: the sum example, correct in slot 2; then the simplest form, correct in slot 4
      {5, 3}, {9, 5}, {9, 3}, {9, 2}, {9, 4}, {2, 1}, {2, 2}, {2, 2}, {4, 2}, {4, 1}, {4, 3}, {4, 4},
      {5, 4}, {9, 5}, {8, 2}, {9, 4}, {2, 1}, {2, 1}, {2, 2}, {4, 4}, {4, 3}, {4, 2}, {4, 1},
      // Ratios and Proportions: the car, then the proportion
      {16, 3}, {300, 120}, {6, 3}, {11, 5}, {3, 2},
      {16, 6}, {19, 10}, {25, 15}, {5, 3}, {4, 1},
  });
  // clang-format on
  auto row_at = [&](int r, int col, const std::string& utf8) { testing_support::expect_text(h, r, col, utf8); };
  auto final_score = [&](const std::string& name, int answered, int correct, int percent) {
    testing_support::expect_final_score(h, name, answered, correct, percent);
  };
  auto topic_menu = [&] {
    testing_support::expect_topic_menu(h, "Operations with Fractions Menu", 1,
                                       {"Fractions", "Ratios and Proportions"});
  };

  h.keys()
      .check([&](const platform::Screen&) { row_at(11, 12, "Fractions"); })
      .enter()
      // The sum: a wrong slot, then the current score and the next problem.
      .check([&](const platform::Screen&) { row_at(7, 0, "(x + 5)/3  -  (x - 2)/4 expressed"); })
      .type("1")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_wrong_choice_verdict(h, 2); })
      .fkey(4)
      .check([&](const platform::Screen&) { row_at(6, 9, "Current Score"); })
      .enter()
      // The simplest form: the right slot; Esc at the continue prompt.
      .check([&](const platform::Screen&) {
        row_at(8, 4, "(x + 5)/(x² - 3x) times");
        row_at(14, 7, "4)  (x - 4)/(x² - 3x)");
      })
      .type("4")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_correct_verdict(h); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Fractions", 2, 1, 50); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Ratios and Proportions: the car right, the proportion wrong, Esc.
      .type("2")
      .check([&](const platform::Screen&) { row_at(11, 5, "Ratios and Proportions"); })
      .enter()
      .check([&](const platform::Screen&) { row_at(7, 1, "A car can travel 120 miles in 3"); })
      .type("600")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_correct_verdict(h); })
      .enter()
      .check([&](const platform::Screen&) { row_at(8, 3, "Solve for x:  30/10 = x/15."); })
      .type("10")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_wrong_verdict(h, "   45"); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Ratios and Proportions", 2, 1, 50); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Esc on the topic menu hands over to the main menu program.
      .escape();

  testing_support::expect_whole_run_handed_back(h, 2);
}

}  // namespace
