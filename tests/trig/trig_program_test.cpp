// The trigonometry drill program from start-up to the hand-over back to the
// main menu program: both topics, wrong and right answers, the current
// score, the final scores and the topic menu.
#include <gtest/gtest.h>

#include <string>

#include "modules/trig/trig_module.h"
#include "tests/trig/trig_topic.h"

namespace {

using testing_support::DrillHarness;

TEST(TrigProgram, RunsBothTopicsAndHandsBackToTheMainMenu) {
  DrillHarness h(trig::make_module());  // the block names topic 1
  // clang-format off
  h.random.script({
      {2, 1}, {3, 3}, {26, 11}, {87, 50}, {2, 2}, {0, 0.005f},             // If tan K =  1.2349: 51
      {2, 2}, {3, 1}, {3, 2}, {87, 29}, {87, 44},                          // sin 30 + cos 45: 1.21
      {89, 30}, {20, 10}, {20, 8}, {20, 6}, {3, 3}, {3, 1}, {2, 1}, {3, 1}, {3, 2},  // angle A of AB 10, BC 6: 37
      {89, 5}, {20, 10}, {20, 8}, {20, 6}, {3, 2}, {3, 1}, {2, 2}, {3, 3}, {3, 2},   // AC from BC 6 and B = 5°
  });
  // clang-format on
  auto row_at = [&](int r, int col, const std::string& utf8) { testing_support::expect_text(h, r, col, utf8); };
  auto final_score = [&](const std::string& name, int answered, int correct, int percent) {
    testing_support::expect_final_score(h, name, answered, correct, percent);
  };
  auto topic_menu = [&] {
    testing_support::expect_topic_menu(h, "Trigonometry Menu", 7, {"Trigonometric Functions", "Right Triangles"});
  };

  h.keys()
      .check([&](const platform::Screen&) { row_at(11, 5, "Trigonometric Functions"); })
      .enter()
      // The angle, wrong; the current score; the sum, right; Esc at the continue prompt.
      .check([&](const platform::Screen&) { row_at(7, 1, "If tan K =  1.2349, find angle K"); })
      .type("50")
      .enter()
      .check([&](const platform::Screen&) { row_at(20, 6, "Correct answer is 51."); })
      .fkey(4)
      .check([&](const platform::Screen&) { row_at(6, 9, "Current Score"); })
      .enter()
      .check([&](const platform::Screen&) { row_at(8, 1, "sin 30 + cos 45 to two decimal"); })
      .type("1.21")
      .enter()
      .check([&](const platform::Screen&) { row_at(20, 5, "Your answer is correct.   "); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Trigonometric Functions", 2, 1, 50); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Right Triangles: the angle, right; then Esc while the next field is open.
      .type("2")
      .check([&](const platform::Screen&) { row_at(11, 9, "Right Triangles"); })
      .enter()
      .check([&](const platform::Screen&) {
        row_at(1, 9, "Right Triangles");
        row_at(4, 0, "Determine angle A to the nearest");
        row_at(13, 22, "10  *     │6");
      })
      .type("37")
      .enter()
      .check([&](const platform::Screen&) { row_at(10, 0, "Your answer is correct.   "); })
      .enter()
      .check([&](const platform::Screen&) { row_at(11, 28, "*5° │"); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Right Triangles", 1, 1, 100); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      .escape();

  testing_support::expect_whole_run_handed_back(h, 2);
}

}  // namespace
