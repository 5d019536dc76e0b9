// The linear functions drill program from start-up to the hand-over back to
// the main menu program: every topic, right and wrong answers, the current
// score, the final scores and the topic menu.
#include <gtest/gtest.h>

#include <string>

#include "modules/linear/linear_module.h"
#include "tests/linear/linear_topic.h"

namespace {

using testing_support::DrillHarness;

TEST(LinearProgram, RunsEveryTopicAndHandsBackToTheMainMenu) {
  DrillHarness h(linear::make_module());  // the block names topic 1
  // clang-format off
  h.random.script({
      {2, 1}, {9, 3}, {9, 5}, {2, 1}, {2, 2}, {2, 2}, {3, 1},          // y = 3x - 5, the Y-intercept
      {2, 2}, {9, 1}, {9, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {20, 2}, {3, 3},  // (x, 2) on y + 1x = 1
      {26, 14}, {10, 5}, {10, 3}, {10, 4}, {10, 2}, {2, 1}, {2, 1}, {13, 8},    // 3n + 5  =  2n + 9
      {12, 9}, {9, 2}, {9, 4}, {9, 6},                                           // If 4c+2x=6d then c
      {4, 2}, {5, 1}, {4, 1}, {5, 2}, {4, 3}, {5, 1}, {5, 3}, {4, 2}, {4, 4}, {5, 5},
      {4, 3}, {2, 2}, {9, 4}, {4, 2}, {2, 2}, {2, 1}, {9, 3}, {9, 2},            // 3x + 4y, 6x - 2y
      {2, 1}, {2, 2}, {2, 1}, {2, 1},
      {4, 1}, {2, 1}, {9, 3}, {4, 3}, {2, 2}, {2, 1}, {9, 1}, {9, 2},            // 1x + 3y, 1x - 3y
      {2, 1}, {2, 1}, {2, 1}, {2, 2},
  });
  // clang-format on
  auto row_at = [&](int r, int col, const std::string& utf8) { testing_support::expect_text(h, r, col, utf8); };
  auto final_score = [&](const std::string& name, int answered, int correct, int percent) {
    testing_support::expect_final_score(h, name, answered, correct, percent);
  };
  auto topic_menu = [&] {
    testing_support::expect_topic_menu(
        h, "Linear Functions Menu", 5,
        {"Graphs of Linear Functions", "Linear Equations", "Literal Equations", "Systems of Equations"});
  };

  h.keys()
      .enter()  // the title screen of the topic handed over
      // Graphs: a right Y-intercept, the current score, then a wrong x.
      .check([&](const platform::Screen&) { row_at(8, 2, "whose equation is y = 3x - 5?"); })
      .type("-5")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_correct_verdict(h); })
      .fkey(4)
      .check([&](const platform::Screen&) { row_at(11, 6, "Number answered:    1"); })
      .enter()
      .check([&](const platform::Screen&) { row_at(8, 2, "graph of equation y + 1x = 1,"); })
      .type("-0.99")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_wrong_verdict(h, "   -1.00"); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Graphs of Linear Functions", 2, 1, 50); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Linear Equations: a right whole number.
      .type("2")
      .enter()
      .check([&](const platform::Screen&) { row_at(10, 5, " 3n + 5  =  2n + 9 "); })
      .type("4")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_correct_verdict(h); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Linear Equations", 1, 1, 100); })
      .enter()
      // Literal Equations: a wrong choice.
      .type("3")
      .enter()
      .check([&](const platform::Screen&) { row_at(7, 4, "If 4c+2x=6d then c equals"); })
      .type("1")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_wrong_choice_verdict(h, 2); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Literal Equations", 1, 0, 0); })
      .enter()
      // Systems of Equations: a right x, then Esc while the next field is open.
      .type("4")
      .enter()
      .check([&](const platform::Screen&) { row_at(11, 8, "6x - 2y =  22 "); })
      .type("3")
      .enter()
      .check([&](const platform::Screen&) { testing_support::expect_correct_verdict(h); })
      .enter()
      .check([&](const platform::Screen&) { row_at(10, 8, "1x + 3y =  7 "); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Systems of Equations", 1, 1, 100); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Esc on the topic menu hands over to the main menu program.
      .escape();

  testing_support::expect_whole_run_handed_back(h, 4);
}

}  // namespace
