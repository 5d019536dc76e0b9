// What each drill program's module puts together, from start-up to the
// hand-over back to the main menu program: its topic menu (its title at its
// offset, its topics in order), and each topic of the menu reached by its
// digit, its problem headed with its name. The framework's screens on the
// way (title screens, scores, the menu's keys) are the toy program's tests'
// in tests/drillkit; each topic's problems and verdicts are its own tests'.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "modules/drill_modules.h"
#include "tests/support/drill_harness.h"
#include "tests/support/question_screen.h"

namespace {

using platform::Screen;

struct Program {
  const char* name;
  const char* menu_title;
  int title_offset;
  std::vector<std::string> topics;
};

const Program programs[] = {
    {"intro-drills",
     "Introductory Algebra Menu",
     3,
     {"Number Properties", "Inverses", "Absolute Values", "Integers", "Square Roots", "Evaluating Expressions",
      "Inequalities and Sets"}},
    {"polynomial-drills",
     "Polynomial Equations Menu",
     3,
     {"Factoring", "Monomials and Polynomials", "Quadratic Equations"}},
    {"linear-drills",
     "Linear Functions Menu",
     5,
     {"Graphs of Linear Functions", "Linear Equations", "Literal Equations", "Systems of Equations"}},
    {"fraction-drills", "Operations with Fractions Menu", 1, {"Fractions", "Ratios and Proportions"}},
    {"trig-drills", "Trigonometry Menu", 7, {"Trigonometric Functions", "Right Triangles"}},
    {"geometry-drills", "Geometry Menu", 9, {"Circles", "Triangles", "Complementary Angles", "Pythagorean Theorem"}},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class ProgramWiring : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramWiring, EveryTopicOfTheMenuIsReachedByItsDigitAndHeadedWithItsName) {
  const Program& p = GetParam();
  const suite::DrillModule* entry = suite::find_drill_module(p.name);
  ASSERT_NE(entry, nullptr);
  testing_support::DrillHarness h(entry->make());
  h.random.then_seeded(7);
  const auto shows = [&](int row, const std::string& text) {
    EXPECT_NE(h.row(row).find(testing_support::cp(text)), std::string::npos) << "row " << row << ": " << text;
  };
  // A problem's heading: the topic's name on one of the first four rows.
  const auto headed = [&](const std::string& name) {
    bool found = false;
    for (int row = 1; row <= 4; ++row) found = found || h.row(row).find(testing_support::cp(name)) != std::string::npos;
    EXPECT_TRUE(found) << name << " heads its problem";
  };
  // The title screen of the topic handed over, then the menu.
  h.keys().check([&](const Screen&) { shows(11, p.topics[0]); }).escape();
  for (std::size_t i = 0; i < p.topics.size(); ++i) {
    const std::string& topic = p.topics[i];
    h.keys()
        .check([&](const Screen&) { testing_support::expect_topic_menu(h, p.menu_title, p.title_offset, p.topics); })
        .type(std::to_string(i + 1))
        .check([&, topic](const Screen&) { shows(11, topic); })
        .enter()
        .check([&, topic](const Screen&) {
          headed(topic);
          EXPECT_TRUE(h.drill.awaiting_answer()) << topic << ": the first problem asks for an answer";
        })
        .escape()  // the topic's final score
        .enter();
  }
  h.keys().escape();
  testing_support::expect_whole_run_handed_back(h, static_cast<int>(p.topics.size()));
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramWiring, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<Program>& param) {
                           std::string name = param.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
