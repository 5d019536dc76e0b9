// Topic 2, "Inverses": the three kinds of questions with their choices in
// their drawn slots, the bases each kind does not repeat (across visits
// too), and the choices over every draw against exact arithmetic.
#include "modules/intro/inverses.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/intro/intro_topic.h"

namespace {

using intro_testing::expect_choice_question;
using intro_testing::open_topic;
using intro_testing::Text;
using testing_support::Draw;
using testing_support::DrillHarness;

const Text heading{4, 12, "Inverses"};

std::vector<Text> with_choices(std::vector<Text> texts, int first_row, const std::vector<std::string>& in_slots) {
  for (int slot = 1; slot <= 4; ++slot) {
    texts.push_back(
        {first_row + slot - 1, 10, std::to_string(slot) + ")  " + in_slots[static_cast<std::size_t>(slot - 1)]});
  }
  return texts;
}

TEST(InversesProblem, TheMultiplicativeInverseOfAReciprocalLetter) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {3, 1},                          // the multiplicative inverse
      {2, 2}, {2, 2}, {9, 2},          // a letter, given as 1/h, m = 2: c
      {4, 2}, {4, 2}, {4, 4}, {4, 1}, {4, 3},
  });
  // clang-format on
  h->keys().type("1").enter();
  h->run();
  expect_choice_question(*h, with_choices({heading, {7, 4, "What is the multiplicative"}, {8, 4, "inverse of 1/c?"}},
                                          10, {" 1/c", "   c", " 1/c²", "  -c"}));
  intro_testing::expect_wrong_choice_verdict(*h, 2);
  EXPECT_TRUE(h->random.done());
}

// The digit 1 is never a base; the constant choice is drawn after its slot.
TEST(InversesProblem, TheAdditiveInverseOfANegatedDigit) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {3, 2},                          // the additive inverse
      {2, 1}, {2, 2}, {9, 1}, {9, 7},  // a digit, given as -h: 1 is drawn again, 7
      {4, 3}, {4, 1}, {4, 4},
      {4, 4}, {4, 2}, {2, 2},          // the constant in slot 2: 0
  });
  // clang-format on
  h->keys().type("3").enter();
  h->run();
  expect_choice_question(*h, with_choices({heading, {7, 3, "What is the additive inverse"}, {8, 3, "of -7?"}}, 10,
                                          {"  -7", "   0", "   7", "-1/7"}));
  intro_testing::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

TEST(InversesProblem, TheOppositePolynomial) {
  auto h = open_topic(2);
  // clang-format off
  h->random.script({
      {3, 3},                          // the polynomial
      {9, 3}, {9, 5}, {9, 2}, {2, 1}, {2, 1}, {2, 2},
      {4, 4}, {4, 1}, {4, 3}, {4, 2},
  });
  // clang-format on
  h->keys().type("4").enter();
  h->run();
  expect_choice_question(*h, with_choices({heading,
                                           {7, 1, "The sum of two polynomials is"},
                                           {8, 1, "zero.  If one of the polynomials"},
                                           {9, 1, "is  3x² + 5x - 2, what is the"},
                                           {10, 1, "other polynomial?"}},
                                          12, {" 3x² + 5x - 2", " 3x² - 5x + 2", "-3x² + 5x + 2", "-3x² - 5x + 2"}));
  intro_testing::expect_correct_verdict(*h);
}

// Each kind keeps its own last base, across leaving the topic and entering
// it again; a letter and a digit with the same m count as the same base.
TEST(InversesMemory, EachKindDoesNotRepeatItsLastBase) {
  auto h = open_topic(2);
  const std::vector<Draw> slots = {{4, 1}, {4, 2}, {4, 3}, {4, 4}};
  const auto problem = [&](int kind, int t, std::vector<Draw> bases) {
    std::vector<Draw> draws = {{3, static_cast<float>(kind)}, {2, static_cast<float>(t)}, {2, 1}};
    draws.insert(draws.end(), bases.begin(), bases.end());
    draws.insert(draws.end(), slots.begin(), slots.end());
    if (kind == 2) draws.push_back({2, 1});
    h->random.script(draws);
  };
  problem(1, 1, {{9, 5}});          // 5
  problem(2, 1, {{9, 5}});          // the other kind may take 5
  problem(1, 2, {{9, 5}, {9, 6}});  // the letter of m = 5 (f) is refused: g
  problem(1, 1, {{9, 6}, {9, 4}});  // next visit: 6 (as a digit) refused again
  DrillHarness& d = *h;
  const auto row8 = [&](const std::string& text) {
    return [&d, text](const platform::Screen&) { EXPECT_EQ(d.at(8, 0, 20), testing_support::cp(text)); };
  };
  h->keys()
      .check(row8("    inverse of 5?   "))
      .type("1")
      .enter()
      .enter()
      .check(row8("   of 5?            "))
      .type("1")
      .enter()
      .enter()
      .check(row8("    inverse of g?   "))
      .escape()
      .enter()
      .type("2")
      .enter()
      .check(row8("    inverse of 4?   "));
  h->run();
  EXPECT_TRUE(h->random.done());
  EXPECT_TRUE(h->keys().script_done());
}

// A value in terms of the base's value H: p/q with integers.
struct Value {
  long p;
  long q;
};
bool operator==(Value x, Value y) { return x.p * y.q == y.p * x.q; }

// The value of a choice text such as " 1/c", "  -c", " 1/c²", "   0" with
// the base worth H.
Value value_of(const std::string& text, long H) {
  std::string t = text.substr(text.find_first_not_of(' '));
  long sign = 1;
  if (t[0] == '-' || t[0] == '+') {
    sign = t[0] == '-' ? -1 : 1;
    t = t.substr(1);
  }
  if (t == "0" || t == "1") return {sign * (t[0] - '0'), 1};
  if (t.size() == 1) return {sign * H, 1};
  if (t.size() == 3) return {sign, H};  // 1/h
  return {sign, H * H};                 // 1/h²
}

TEST(InverseChoices, ExactlyOneChoiceIsTheInverseOverEveryBase) {
  for (int t = 1; t <= 2; ++t) {
    for (int m = (t == 1 ? 2 : 1); m <= 9; ++m) {
      const char h = static_cast<char>(t == 1 ? 48 + m : 97 + m);
      const long H = t == 1 ? m : 10 + m;  // a letter stands for a number other than a digit
      for (int f = 1; f <= 2; ++f) {
        for (const bool one : {true, false}) {
          SCOPED_TRACE(std::string("base ") + h + " form " + std::to_string(f));
          const Value given = f == 1 ? Value{H, 1} : Value{1, H};
          const Value given_opposite = f == 1 ? Value{H, 1} : Value{-H, 1};
          std::set<std::string> reciprocals, opposites;
          for (int i = 1; i <= 4; ++i) {
            const std::string r = intro::reciprocal_choice(i, f, h);
            const std::string o = intro::opposite_choice(i, f, h, one);
            EXPECT_EQ(r.size(), i == 4 ? 5u : 4u);  // ² is one character
            EXPECT_EQ(o.size(), 4u);
            reciprocals.insert(r);
            opposites.insert(o);
            const Value vr = value_of(r, H);
            const Value vo = value_of(o, H);
            const bool is_reciprocal = Value{vr.p * given.p, vr.q * given.q} == Value{1, 1};
            EXPECT_EQ(is_reciprocal, i == 1) << r;
            const bool is_opposite = vo.p * given_opposite.q + given_opposite.p * vo.q == 0;
            EXPECT_EQ(is_opposite, i == 1) << o;
          }
          EXPECT_EQ(reciprocals.size(), 4u);
          EXPECT_EQ(opposites.size(), 4u);
        }
      }
    }
  }
}

// The coefficients of "-3x² - 5x + 2": {-3, -5, 2}.
std::vector<int> coefficients(const std::string& text) {
  std::vector<int> k;
  int sign = 1;
  bool after_power = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '-') sign = -1;
    if (ch == '\xFD') after_power = true;
    if (ch >= '0' && ch <= '9' && !after_power) {
      k.push_back(sign * (ch - '0'));
      sign = 1;
    }
    if (ch == ' ') after_power = false;
  }
  return k;
}

TEST(OppositePolynomialChoices, ExactlyOneAddsToZeroOverEveryDraw) {
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      for (int c = 1; c <= 9; ++c) {
        for (int s = 0; s < 8; ++s) {
          const int s1 = s % 2 + 1, s2 = s / 2 % 2 + 1, s3 = s / 4 + 1;
          const std::string shown = intro::shown_polynomial(a, b, c, s1, s2, s3);
          SCOPED_TRACE(shown);
          const std::vector<int> g = coefficients(shown);
          ASSERT_EQ(g, (std::vector<int>{s1 == 1 ? a : -a, s2 == 1 ? b : -b, s3 == 1 ? c : -c}));
          const drillkit::ChoiceTexts choices = intro::opposite_polynomial_choices(a, b, c, s1, s2, s3);
          EXPECT_EQ(choices[1], shown);
          std::set<std::string> texts(choices.begin(), choices.end());
          EXPECT_EQ(texts.size(), 4u);
          for (int i = 1; i <= 4; ++i) {
            const std::vector<int> k = coefficients(choices[static_cast<std::size_t>(i - 1)]);
            ASSERT_EQ(k.size(), 3u);
            const bool adds_to_zero = k[0] + g[0] == 0 && k[1] + g[1] == 0 && k[2] + g[2] == 0;
            EXPECT_EQ(adds_to_zero, i == 1) << choices[static_cast<std::size_t>(i - 1)];
          }
          EXPECT_EQ(choices[0][0], s1 == 1 ? '-' : '+');
        }
      }
    }
  }
}

}  // namespace
