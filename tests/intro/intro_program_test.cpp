// The introductory algebra drill program from start-up to the hand-over back
// to the main menu program: all seven topics from the topic menu, choices and
// typed answers right and wrong, the current score, the final scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/intro/intro_topic.h"

namespace {

using testing_support::DrillHarness;

const std::vector<std::string> topic_names = {
    "Number Properties",    "Inverses", "Absolute Values", "Integers", "Square Roots", "Evaluating Expressions",
    "Inequalities and Sets"};

TEST(IntroProgram, RunsEveryTopicAndHandsBackToTheMainMenu) {
  DrillHarness h(intro::make_module());  // the block names topic 1
  // clang-format off
  h.random.script({
      // Number Properties: 5(x + 3) = 5x + 15, the distributive property in slot 3.
      {9, 5}, {9, 3}, {9, 2}, {2, 1}, {7, 7}, {4, 3}, {7, 7}, {7, 4}, {4, 3}, {4, 1},
      {7, 6}, {4, 1}, {4, 2}, {7, 7}, {7, 4}, {7, 6}, {7, 2}, {4, 3}, {4, 4},
      // Inverses: the multiplicative inverse of 1/c, c in slot 2.
      {3, 1}, {2, 2}, {2, 2}, {9, 2}, {4, 2}, {4, 2}, {4, 4}, {4, 1}, {4, 3},
      // Absolute Values: │-5│ - │ 12│, then │-20│ + │ 20│.
      {20, 5}, {20, 12}, {0, 0.5f}, {2, 2}, {2, 2}, {20, 20}, {20, 20}, {0, 0.9999f}, {2, 1}, {2, 2},
      // Integers: the smallest positive integer, " 1" in slot 4.
      {5, 2}, {4, 2}, {4, 4}, {4, 1}, {4, 3},
      // Square Roots: the root of 2 (400 and 1 are squares).
      {3, 1}, {400, 400}, {400, 1}, {400, 2},
      // Evaluating Expressions: 6(x - 4) at x = 1.
      {11, 5}, {11, 7}, {11, 2}, {2, 2}, {2, 1}, {7, 4},
      // Inequalities and Sets: 5x + 9 > 29, {x|x > 4} in slot 1; then a set
      // that is not a subset of A, in slot 2.
      {6, 3}, {9, 5}, {8, 3}, {6, 6}, {2, 1}, {4, 3}, {2, 1}, {2, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
      {6, 6}, {10, 4}, {10, 8}, {10, 1}, {10, 6}, {3, 2}, {10, 5}, {10, 4}, {10, 4}, {10, 1},
      {3, 2}, {10, 4}, {10, 1}, {3, 1}, {10, 8}, {4, 4}, {4, 2}, {4, 1}, {4, 2},
      {10, 6}, {10, 4}, {10, 10}, {4, 2}, {4, 4}, {4, 1}, {2, 2}, {4, 3},
  });
  // clang-format on
  auto text_at = [&](int r, int col, const std::string& utf8) { testing_support::expect_text(h, r, col, utf8); };
  auto final_score = [&](int topic, int answered, int correct, int percent) {
    testing_support::expect_final_score(h, topic_names[static_cast<std::size_t>(topic - 1)], answered, correct,
                                        percent);
  };
  auto topic_menu = [&] { testing_support::expect_topic_menu(h, "Introductory Algebra Menu", 3, topic_names); };
  auto check = [](auto f) { return [f](const platform::Screen&) { f(); }; };

  h.keys()
      // The title screen of the topic handed over.
      .enter()
      .check(check([&] { text_at(7, 6, "5(x + 3) = 5x + 15"); }))
      .type("3")
      .enter()
      .check(check([&] { intro_testing::expect_correct_verdict(h); }))
      .escape()
      .check(check([&] { final_score(1, 1, 1, 100); }))
      .enter()
      .check(check(topic_menu))
      // Inverses: the right slot.
      .type("2")
      .enter()
      .check(check([&] { text_at(8, 4, "inverse of 1/c?"); }))
      .type("2")
      .enter()
      .check(check([&] { intro_testing::expect_correct_verdict(h); }))
      .escape()
      .check(check([&] { final_score(2, 1, 1, 100); }))
      .enter()
      // Absolute Values: a wrong whole number, the current score, and Esc
      // while the next answer field is open.
      .type("3")
      .enter()
      .check(check([&] { text_at(11, 9, "│-5│ - │ 12│"); }))
      .type("7")
      .enter()
      .check(check([&] { intro_testing::expect_wrong_typed_verdict(h, -7); }))
      .fkey(4)
      .check(check([&] { text_at(11, 6, "Number answered:    1"); }))
      .enter()
      .check(check([&] { text_at(11, 9, "│-20│ + │ 20│"); }))
      .escape()
      .check(check([&] { final_score(3, 1, 0, 0); }))
      .enter()
      // Integers.
      .type("4")
      .enter()
      .check(check([&] { text_at(7, 2, "Which is the smallest positive"); }))
      .type("4")
      .enter()
      .check(check([&] { intro_testing::expect_correct_verdict(h); }))
      .escape()
      .check(check([&] { final_score(4, 1, 1, 100); }))
      .enter()
      // Square Roots: a typed decimal.
      .type("5")
      .enter()
      .check(check([&] { text_at(7, 2, "What is the square root of 2 "); }))
      .type("1.41")
      .enter()
      .check(check([&] { intro_testing::expect_correct_verdict(h); }))
      .escape()
      .check(check([&] { final_score(5, 1, 1, 100); }))
      .enter()
      // Evaluating Expressions: a typed negative number.
      .type("6")
      .enter()
      .check(check([&] { text_at(10, 2, " 6(x -  4)  when x =  1 "); }))
      .type("-18")
      .enter()
      .check(check([&] { intro_testing::expect_correct_verdict(h); }))
      .escape()
      .check(check([&] { final_score(6, 1, 1, 100); }))
      .enter()
      // Inequalities and Sets: two problems.
      .type("7")
      .enter()
      .check(check([&] { text_at(11, 8, "1)  {x|x > 4}"); }))
      .type("1")
      .enter()
      .check(check([&] { intro_testing::expect_correct_verdict(h); }))
      .enter()
      .check(check([&] { text_at(8, 1, "not a subset of A?"); }))
      .type("3")
      .enter()
      .check(check([&] { intro_testing::expect_wrong_choice_verdict(h, 2); }))
      .escape()
      .check(check([&] { final_score(7, 2, 1, 50); }))
      .enter()
      .check(check(topic_menu))
      // Esc on the topic menu hands over to the main menu program.
      .escape();

  testing_support::expect_whole_run_handed_back(h, 7);
}

}  // namespace
