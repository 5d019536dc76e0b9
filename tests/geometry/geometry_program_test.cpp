// The geometry drill program from start-up to the hand-over back to the main
// menu program: every topic, wrong and right answers, the current score, the
// final scores and the topic menu.
#include <gtest/gtest.h>

#include <string>

#include "modules/geometry/geometry_module.h"
#include "tests/geometry/geometry_topic.h"

namespace {

using testing_support::DrillHarness;

TEST(GeometryProgram, RunsEveryTopicAndHandsBackToTheMainMenu) {
  DrillHarness h(geometry::make_module());  // the block names topic 1
  // clang-format off
  h.random.script({
      {2, 1}, {20, 15}, {4, 1}, {4, 2}, {4, 3}, {4, 4},  // Circles: radius 15, choices in slots 1 to 4
      {2, 2}, {20, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4},   // diameter 1
      {4, 3}, {80, 35}, {80, 70},                        // Triangles: 35 and 70
      {11, 9}, {4, 4}, {4, 3}, {4, 2}, {4, 1},           // Complementary Angles: 1:1, 45 in slot 2
      {3, 1}, {20, 5}, {20, 12},                         // Pythagorean Theorem: legs 5 and 12, typed
      {3, 3}, {20, 3}, {20, 4},                          // legs 3 and 4, chosen
      {4, 1}, {3, 1}, {3, 1}, {4, 2}, {3, 1}, {3, 1}, {4, 3}, {3, 1}, {3, 1}, {4, 4}, {3, 1}, {3, 1},
  });
  // clang-format on
  auto row_at = [&](int r, int col, const std::string& utf8) { testing_support::expect_text(h, r, col, utf8); };
  auto final_score = [&](const std::string& name, int answered, int correct, int percent) {
    testing_support::expect_final_score(h, name, answered, correct, percent);
  };
  auto topic_menu = [&] {
    testing_support::expect_topic_menu(h, "Geometry Menu", 9,
                                       {"Circles", "Triangles", "Complementary Angles", "Pythagorean Theorem"});
  };

  h.keys()
      // The title screen of the topic handed over.
      .check([&](const platform::Screen&) { row_at(11, 13, "Circles"); })
      .enter()
      // Circles, radius 15: the wrong slot, then the current score.
      .check([&](const platform::Screen&) { row_at(7, 0, "If the radius of a circle is 15,"); })
      .type("1")
      .enter()
      .check([&](const platform::Screen&) { geometry_testing::expect_wrong_choice_verdict(h, 3); })
      .fkey(4)
      .check([&](const platform::Screen&) {
        row_at(6, 9, "Current Score");
        row_at(11, 6, "Number answered:    1");
      })
      .enter()
      // Diameter 1, the right slot; Esc at the continue prompt ends the topic.
      .check([&](const platform::Screen&) { row_at(11, 11, " 0.5π"); })
      .type("2")
      .enter()
      .check([&](const platform::Screen&) { geometry_testing::expect_correct_verdict(h); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Circles", 2, 1, 50); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Triangles: a wrong whole number.
      .type("2")
      .check([&](const platform::Screen&) { row_at(11, 12, "Triangles"); })
      .enter()
      .type("57")
      .enter()
      .check([&](const platform::Screen&) { geometry_testing::expect_wrong_typed_verdict(h, 75); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Triangles", 1, 0, 0); })
      .enter()
      // Complementary Angles: the right slot.
      .type("3")
      .enter()
      .type("2")
      .enter()
      .check([&](const platform::Screen&) { geometry_testing::expect_correct_verdict(h); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Complementary Angles", 1, 1, 100); })
      .enter()
      // Pythagorean Theorem: a right whole number, then Esc while the field is open.
      .type("4")
      .enter()
      .type("13")
      .enter()
      .check([&](const platform::Screen&) { geometry_testing::expect_correct_verdict(h); })
      .enter()
      .check([&](const platform::Screen&) { row_at(11, 7, "1)  √25"); })
      .escape()
      .check([&](const platform::Screen&) { final_score("Pythagorean Theorem", 1, 1, 100); })
      .enter()
      .check([&](const platform::Screen&) { topic_menu(); })
      // Esc on the topic menu hands over to the main menu program.
      .escape();

  testing_support::expect_whole_run_handed_back(h, 4);
}

}  // namespace
