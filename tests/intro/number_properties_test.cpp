// Topic 1, "Number Properties": the question with its equation and its four
// property names, the redraws of the numbers and of the asked property, the
// memory of the last property across problems and visits, and the equations
// over every draw.
#include "modules/intro/number_properties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/intro/intro_topic.h"
#include "tests/intro/side_value.h"

namespace {

using intro::Equation;
using intro_testing::open_topic;
using intro_testing::Side;
using intro_testing::Text;
using testing_support::Draw;
using testing_support::DrillHarness;

const Text heading{2, 7, "Number Properties"};

// Rows 1 to 16 of a problem: the heading on row 2, the question, the equation
// and the choice list.
void expect_properties_question(const DrillHarness& h, const std::vector<Text>& rows) {
  std::vector<Text> texts = {heading, {4, 0, "Which property justifies the"}, {5, 0, "following equation?"}};
  texts.insert(texts.end(), rows.begin(), rows.end());
  testing_support::expect_rows(h, 1, 16, texts, 2);
}

TEST(NumberPropertiesProblem, ThreeTwoLineNamesTakeTheListToRow15) {
  auto h = open_topic(1);
  // clang-format off
  h->random.script({
      {9, 5}, {9, 3}, {9, 2}, {2, 1},  // a, b, c, group 1
      {7, 7}, {4, 3},                  // the distributive property in slot 3
      {7, 7}, {7, 4}, {4, 3}, {4, 1},  // d1: 7 again, then 4; slot 3 is taken, slot 1
      {7, 6}, {4, 1}, {4, 2},          // d2: 6 in slot 2
      {7, 7}, {7, 4}, {7, 6}, {7, 2},  // d3: 2
      {4, 3}, {4, 4},                  // in slot 4
  });
  // clang-format on
  h->keys().type("1").enter();
  h->run();
  expect_properties_question(*h, {{7, 6, "5(x + 3) = 5x + 15"},
                                  {9, 0, "1) Commutative property of"},
                                  {10, 3, "multiplication"},
                                  {11, 0, "2) Associative property of"},
                                  {12, 3, "multiplication"},
                                  {13, 0, "3) Distributive property of"},
                                  {14, 3, "multiplication over addition"},
                                  {15, 0, "4) Multiplicative identity property"}});
  intro_testing::expect_wrong_choice_verdict(*h, 3);
  EXPECT_TRUE(h->random.done());
}

// Equal numbers draw all four again; the symmetric property is drawn again
// with its slot; the reflexive property shows the same product on both sides.
TEST(NumberPropertiesProblem, ClashesAndTheSymmetricPropertyAreDrawnAgain) {
  auto h = open_topic(1);
  // clang-format off
  h->random.script({
      {9, 5}, {9, 5}, {9, 2}, {2, 2},  // a = b: all four again
      {9, 5}, {9, 3}, {9, 3}, {2, 1},  // c = b: all four again
      {9, 5}, {9, 3}, {9, 2}, {2, 2},  // 5, 3, 2, group 2
      {7, 6}, {4, 1},                  // the symmetric property is never asked
      {7, 5}, {4, 2},                  // the reflexive property in slot 2
      {7, 1}, {4, 2}, {4, 4},          // d1 1 in slot 4
      {7, 6}, {4, 1},                  // d2 6 in slot 1
      {7, 3}, {4, 3},                  // d3 3 in slot 3
  });
  // clang-format on
  h->keys().type("2").enter();
  h->run();
  expect_properties_question(*h, {{7, 10, "ec = ec"},
                                  {9, 0, "1) Symmetric property of equality"},
                                  {10, 0, "2) Reflexive property of equality"},
                                  {11, 0, "3) Commutative property of addition"},
                                  {12, 0, "4) Additive inverse property"}});
  intro_testing::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

TEST(NumberPropertiesProblem, TheTransitivePropertyStandsFurtherLeft) {
  auto h = open_topic(1);
  // clang-format off
  h->random.script({
      {9, 9}, {9, 1}, {9, 4}, {2, 2},
      {7, 2}, {4, 4},
      {7, 1}, {4, 1}, {7, 3}, {4, 2}, {7, 4}, {4, 3},
  });
  // clang-format on
  h->keys().type("4").enter();
  h->run();
  expect_properties_question(*h, {{7, 2, "If x = y and y = 9, then x = 9"},
                                  {9, 0, "1) Additive inverse property"},
                                  {10, 0, "2) Commutative property of addition"},
                                  {11, 0, "3) Additive identity property"},
                                  {12, 0, "4) Transitive property of equality"}});
  intro_testing::expect_correct_verdict(*h);
}

// The draws of one problem with the numbers 5, 3, 2: the properties tried
// (each with slot 1), the last of them asked, then the first three other
// properties as distractors in slots 2 to 4.
std::vector<Draw> problem_draws(int g, const std::vector<int>& tried) {
  std::vector<Draw> draws = {{9, 5}, {9, 3}, {9, 2}, {2, static_cast<float>(g)}};
  for (const int p : tried) {
    draws.push_back({7, static_cast<float>(p)});
    draws.push_back({4, 1});
  }
  int slot = 2;
  for (int d = 1; d <= 7 && slot <= 4; ++d) {
    if (d == tried.back()) continue;
    draws.push_back({7, static_cast<float>(d)});
    for (int taken = 1; taken <= slot; ++taken) draws.push_back({4, static_cast<float>(taken)});
    ++slot;
  }
  return draws;
}

// No property twice in a row in the same group, nor 1, 3 or 7 in either
// group; the memory lasts across leaving the topic and entering it again.
TEST(NumberPropertiesMemory, TheLastPropertyIsNotAskedAgainEvenInANewVisit) {
  auto h = open_topic(1);
  for (const auto& draws : {problem_draws(1, {3}),     // the first problem is free
                            problem_draws(2, {3, 2}),  // 3 in the other group is refused
                            problem_draws(2, {2, 4}),  // next visit: 2 of group 2 again is refused
                            problem_draws(1, {4})}) {  // 4 follows itself in the other group
    h->random.script(draws);
  }
  DrillHarness& d = *h;
  const auto equation = [&](const std::string& text) {
    return [&d, text](const platform::Screen&) { EXPECT_EQ(d.at(7, 0, 40), testing_support::cp(text)); };
  };
  h->keys()
      .check(equation("       5 + 3 = 3 + 5                    "))
      .type("1")
      .enter()
      .enter()
      .check(equation("  If x = y and y = 5, then x = 5        "))
      .escape()  // the final score
      .enter()   // the topic menu
      .type("1")
      .enter()  // the title screen, then the topic
      .check(equation("       5 + 0 = 5                        "))
      .type("1")
      .enter()
      .enter()
      .check(equation("      5(3) = 3(5)                       "));
  h->run();
  EXPECT_TRUE(h->random.done());
  EXPECT_TRUE(h->keys().script_done());
}

struct EquationCase {
  int g;
  int p;
  Equation expected;
};

TEST(PropertyEquations, EachPropertyWithFiveThreeAndTwo) {
  // clang-format off
  const std::vector<EquationCase> cases = {
      {1, 1, {6, " 5 + (-5) = 0"}},
      {1, 2, {6, "(-5)(1) = -5"}},
      {1, 3, {6, " 5 + 3 = 3 + 5 "}},
      {1, 4, {6, "5(3) = 3(5)"}},
      {1, 5, {6, " 5 + (3 + 2) = (5 + 3) + 2 "}},
      {1, 6, {6, "((5)(3))(2) = (5)((3)(2))"}},
      {1, 7, {6, "5(x + 3) = 5x + 15 "}},
      {2, 1, {6, " 5 + (-5) = 0"}},
      {2, 2, {2, "If x = y and y = 5, then x = 5"}},
      {2, 3, {6, " 5 + 3 = 3 + 5 "}},
      {2, 4, {6, " 5 + 0 = 5 "}},
      {2, 5, {10, "ec = ec"}},
      {2, 7, {6, "5(x + 3) = 5x + 15 "}},
  };
  // clang-format on
  for (const EquationCase& c : cases) {
    const Equation e = intro::property_equation(c.g, c.p, 5, 3, 2);
    EXPECT_EQ(e.col, c.expected.col) << "group " << c.g << " property " << c.p;
    EXPECT_EQ(e.text, c.expected.text) << "group " << c.g << " property " << c.p;
  }
}

// Every equation that can be asked holds for all values of its variables,
// shows its numbers (and a product of up to two digits), and ends within the
// 40 columns right of the margin.
TEST(PropertyEquations, EveryAskedEquationHoldsOverEveryDraw) {
  for (int g = 1; g <= 2; ++g) {
    for (int p = 1; p <= 7; ++p) {
      if ((g == 2 && p == 6) || (g == 2 && p == 2)) continue;
      for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
          for (int c = 1; c <= 9; ++c) {
            if (a == b || a == c || b == c) continue;
            const Equation e = intro::property_equation(g, p, a, b, c);
            SCOPED_TRACE(e.text);
            const std::size_t eq = e.text.find(" = ");
            ASSERT_NE(eq, std::string::npos);
            EXPECT_EQ(Side(e.text.substr(0, eq)).value(), Side(e.text.substr(eq + 3)).value());
            EXPECT_LE(e.col + static_cast<int>(e.text.size()), 40);
          }
        }
      }
    }
  }
}

TEST(PropertyNames, SymmetricPropertyOnlyInGroupTwoAndTheLongNamesInTwoPieces) {
  EXPECT_EQ(intro::property_name(2, 6).first, "Symmetric property of equality");
  EXPECT_EQ(intro::property_name(1, 7).second, "multiplication over addition");
  for (int p : {1, 3, 7}) {
    EXPECT_EQ(intro::property_name(1, p).first, intro::property_name(2, p).first);
  }
  for (int p : {2, 4, 5}) {
    EXPECT_NE(intro::property_name(1, p).first, intro::property_name(2, p).first);
  }
}

}  // namespace
