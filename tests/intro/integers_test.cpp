// Topic 4, "Integers": the five kinds of questions with their choices in
// their drawn slots, the once-only questions in their order within a visit
// and again in the next, and the choices over every draw against exact
// arithmetic.
#include "modules/intro/integers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/intro/intro_topic.h"
#include "tests/intro/side_value.h"

namespace {

using intro_testing::expect_choice_question;
using intro_testing::open_topic;
using intro_testing::Side;
using intro_testing::Text;
using testing_support::Draw;
using testing_support::DrillHarness;

const Text heading{4, 12, "Integers"};
// Draws that put choice i in slot i. The correct slot is then the place of the correct text in the
// topic's own order of choices: 1 for the subset question, but 2 for the smallest positive
// integer, whose choices come as -1, 1, 0, -2.
const std::vector<Draw> slots_in_order = {{4, 1}, {4, 2}, {4, 3}, {4, 4}};

// The choices fill rows 11 to 14 in slot order. in_slots must hold four texts, since operator[]
// does not check the index. texts comes by value, so the caller's list stays as it was.
std::vector<Text> with_choices(std::vector<Text> texts, const std::vector<std::string>& in_slots) {
  for (int slot = 1; slot <= 4; ++slot) {
    texts.push_back({10 + slot, 8, std::to_string(slot) + ")  " + in_slots[static_cast<std::size_t>(slot - 1)]});
  }
  return texts;
}

struct IntegersCase {
  // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
  // and underscores.
  const char* name;
  // In the order the topic asks for them: the kind, the values of the question, then a slot for
  // each choice. A slot already taken is drawn again, as in "subset", where the second 3 is
  // refused and 1 follows.
  std::vector<Draw> draws;
  std::vector<Text> question;
  // From slot 1 down, as on the screen, not in the order the slots are drawn.
  std::vector<std::string> in_slots;
  int correct_slot;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntegersCase. Failures then print the case's name instead of its bytes.
void PrintTo(const IntegersCase& c, std::ostream* out) { *out << c.name; }

class IntegersProblem : public ::testing::TestWithParam<IntegersCase> {};

TEST_P(IntegersProblem, ShowsTheQuestionAndItsChoicesAndJudgesTheCorrectSlot) {
  const IntegersCase& c = GetParam();
  auto h = open_topic(4);
  h->random.script(c.draws);
  // Answers with the slot after the correct one, 4 wrapping to 1, so that the verdict has to name
  // the correct slot.
  h->keys().type(std::to_string(c.correct_slot % 4 + 1)).enter();
  h->run();
  std::vector<Text> question = {heading};
  question.insert(question.end(), c.question.begin(), c.question.end());
  expect_choice_question(*h, with_choices(question, c.in_slots));
  intro_testing::expect_wrong_choice_verdict(*h, c.correct_slot);
  // A draw left over would mean that the topic asked for fewer than the case expects.
  EXPECT_TRUE(h->random.done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Integers, IntegersProblem,
    ::testing::Values(
        IntegersCase{"subset",
                     {{5, 1}, {4, 3}, {4, 3}, {4, 1}, {4, 4}, {4, 2}},
                     {{7, 3, "Which is a subset of the set"}, {8, 3, "of integers?"}},
                     {"Real numbers", "Irrational numbers", "Natural numbers", "Rational numbers"}, 3},
        IntegersCase{"smallest_positive",
                     {{5, 2}, {4, 2}, {4, 4}, {4, 1}, {4, 3}},
                     {{7, 2, "Which is the smallest positive"}, {8, 2, "integer?"}},
                     {" 0", "-1", "-2", " 1"}, 4},
        IntegersCase{"next_larger_with_plus",
                     {{5, 3}, {2, 2}, {2, 2}, {2, 1}, {16, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 0, "If n + 7 represents an odd integer,"},
                      {8, 0, "which expression represents the next"},
                      {9, 0, "larger integer?"}},
                     {"n + 8", "n + 11", "n + 6", "n + 10"}, 1},
        IntegersCase{"next_smaller_with_minus",
                     {{5, 3}, {2, 1}, {2, 1}, {2, 2}, {16, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}},
                     {{7, 0, "If n - 7 represents an even integer,"},
                      {8, 0, "which expression represents the next"},
                      {9, 0, "smaller integer?"}},
                     {"n - 10", "n - 6", "n - 11", "n - 8"}, 4},
        IntegersCase{"same_parity_with_the_other_sign_and_a_zero",
                     {{5, 4}, {2, 2}, {2, 2}, {20, 1}, {2, 1}, {20, 1}, {4, 2}, {4, 1}, {4, 3}, {4, 4}},
                     {{7, 0, "If n + 1 represents an odd integer,"},
                      {8, 0, "which expression also represents an"},
                      {9, 0, "odd integer?"}},
                     {"n - 2", "n - 3", "n - 0", "n - 6"}, 2},
        IntegersCase{"parity_of_an_even_x",
                     {{5, 5}, {2, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                     {{7, 1, "If x represents an even integer,"},
                      {8, 1, "which expression also represents"},
                      {9, 1, "an even integer?"}},
                     {"x + 2", "2x - 1", "x(x+1)-1", "x + 1"}, 1}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// Within a visit each once-only question comes once, the special integers
// in their order; a new visit clears them all.
TEST(IntegersOnceOnly, EachOnceOnlyQuestionOncePerVisitInItsOrder) {
  auto h = open_topic(4);
  // Queues the draws of one problem: the kinds, where those before the last are refused, then the
  // question's own values, then the slots. All problems are queued before the run, so these calls
  // and the calls of rows below must stay in the same order.
  const auto problem = [&](std::vector<Draw> kinds, std::vector<Draw> rest = {}) {
    kinds.insert(kinds.end(), rest.begin(), rest.end());
    kinds.insert(kinds.end(), slots_in_order.begin(), slots_in_order.end());
    h->random.script(kinds);
  };
  problem({{5, 2}});                         // smallest positive
  problem({{5, 1}});                         // the subset question
  problem({{5, 1}, {5, 2}});                 // the subset again is refused: largest negative
  problem({{5, 5}}, {{2, 2}});               // the parity of x
  problem({{5, 5}, {5, 1}, {5, 2}});         // both refused: smallest natural
  problem({{5, 2}, {5, 1}, {5, 5}, {5, 4}},  // all five are used: only kinds 3 and 4 remain
          {{2, 1}, {2, 1}, {20, 3}, {2, 2}, {20, 1}});
  // Kind 1 was refused in the visit before; being taken here at the first draw shows that its mark
  // was cleared.
  problem({{5, 1}});  // next visit: the subset question again
  problem({{5, 2}});  // and the smallest positive integer first
  DrillHarness& d = *h;
  // Queues the check of one problem, its answer and the check of the verdict. The checks run
  // later, inside h->run(), so the row texts are captured by value; references to them would
  // dangle by then.
  const auto rows = [&](const std::string& row7, const std::string& row8, int correct_slot) {
    h->keys()
        .check([&d, row7, row8](const platform::Screen&) {
          // The expected texts are padded to 36 columns, so remains of a longer row from the
          // problem before would show up too.
          EXPECT_EQ(d.at(7, 0, 36), testing_support::cp(row7));
          EXPECT_EQ(d.at(8, 0, 36), testing_support::cp(row8));
        })
        .type(std::to_string(correct_slot))
        .enter()
        .check([&d](const platform::Screen&) { intro_testing::expect_correct_verdict(d); });
  };
  rows("  Which is the smallest positive    ", "  integer?                          ", 2);
  h->keys().enter();
  rows("   Which is a subset of the set     ", "   of integers?                     ", 1);
  h->keys().enter();
  rows("  Which is the largest negative     ", "  integer?                          ", 1);
  h->keys().enter();
  rows(" If x represents an odd integer,    ", " which expression also represents   ", 1);
  h->keys().enter();
  rows("  Which is the smallest natural     ", "  number?                           ", 2);
  h->keys().enter();
  rows("If n - 3 represents an even integer,", "which expression also represents an ", 1);
  // Esc ends the visit with its final score, Enter returns to the topic menu, and 4 opens the
  // topic anew.
  h->keys().escape().enter().type("4").enter();
  rows("   Which is a subset of the set     ", "   of integers?                     ", 1);
  h->keys().enter();
  rows("  Which is the smallest positive    ", "  integer?                          ", 2);
  h->run();
  // A once-only question wrongly repeated or refused would shift the draws that follow, so both
  // scripts must come out exactly used up.
  EXPECT_TRUE(h->random.done());
  EXPECT_TRUE(h->keys().script_done());
}

// The constant of "n + 7" is 7, of "n - 7" is -7.
long constant_of(const std::string& text) {
  EXPECT_EQ(text.substr(0, 2), "n ");
  // Skips "n" and the sign; stol passes over the blank before the digits.
  const long k = std::stol(text.substr(3));
  return text[2] == '-' ? -k : k;
}

TEST(IntegerChoices, ExactlyOneNextIntegerOverEveryDraw) {
  for (const bool minus : {true, false}) {
    for (const bool larger : {true, false}) {
      // A draw of 1 to 16 plus 3: the draw 4 in the cases above shows 7.
      for (int N = 4; N <= 19; ++N) {
        const std::string sign = minus ? "-" : "+";
        const drillkit::ChoiceTexts choices =
            intro::next_integer_choices(sign, intro::next_integer_constant(minus, larger, N));
        const long shown = minus ? -N : N;
        const std::set<std::string> texts(choices.begin(), choices.end());
        EXPECT_EQ(texts.size(), 4u);
        for (int i = 1; i <= 4; ++i) {
          const std::string& text = choices[static_cast<std::size_t>(i - 1)];
          // Compares signed constants, so one rule serves both signs: after n - 7 the next smaller
          // is -7 - 1 = -8, shown as "n - 8", and the next larger is -6, shown as "n - 6".
          EXPECT_EQ(constant_of(text) == shown + (larger ? 1 : -1), i == 1) << text << " for n " << sign << N;
        }
      }
    }
  }
}

TEST(IntegerChoices, ExactlyOneOfTheSameParityOverEveryDraw) {
  for (const bool minus : {true, false}) {
    for (int N = 1; N <= 20; ++N) {
      // The sign of the choices is drawn apart from that of the question. The type is std::string
      // so that the comparison with "-" below compares text, not pointers.
      for (const std::string sign : {"+", "-"}) {
        for (int k = 1; k <= 20; ++k) {
          // Adding 2k keeps the parity of N, and a change of sign does not alter it: for n + 1
          // with k = 1 and a minus the correct choice is n - 3.
          const drillkit::ChoiceTexts choices = intro::same_parity_choices(sign, N + 2 * k);
          const long shown = minus ? -N : N;
          const std::set<std::string> texts(choices.begin(), choices.end());
          EXPECT_EQ(texts.size(), 4u);
          for (int i = 1; i <= 4; ++i) {
            const std::string& text = choices[static_cast<std::size_t>(i - 1)];
            // The remainder of a negative odd difference is -1, so it is compared with 0, not with
            // 1. For n + 1, the choice n - 3 differs by -4 and passes, while n - 2 differs by -3.
            EXPECT_EQ((constant_of(text) - shown) % 2 == 0, i == 1) << text;
            // No choice may show a number below 0 after its sign, such as "n - -1". The smallest N
            // + 2k is 3, which gives the "n - 0" of the case above.
            EXPECT_GE(constant_of(text) * (sign == "-" ? -1 : 1), 0) << text;
          }
        }
      }
    }
  }
}

TEST(IntegerChoices, ExactlyOneExpressionHasTheParityOfX) {
  for (const bool even : {true, false}) {
    const drillkit::ChoiceTexts choices = intro::parity_of_x_choices(even);
    for (long x = -9; x <= 9; ++x) {
      // Keeps the values of x that the question allows, negative ones and, for even x, zero
      // included.
      if ((x % 2 == 0) != even) continue;
      for (int i = 1; i <= 4; ++i) {
        const std::string& text = choices[static_cast<std::size_t>(i - 1)];
        // Works each text out at x. A wrong choice must miss the parity at all of these values:
        // x(x+1)-1 is odd throughout, because one of two neighbouring integers is even.
        EXPECT_EQ((Side(text, x).value() - x) % 2 == 0, i == 1) << text << " for x = " << x;
      }
    }
  }
}

}  // namespace
