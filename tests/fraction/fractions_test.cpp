// Topic 1, "Fractions": each kind of problem forced by its draws and shown
// row by row with its choices in their drawn slots, then judged.
#include "modules/fraction/fractions.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fraction/fraction_topic.h"

namespace {

using testing_support::Draw;
using testing_support::expect_choice_question;
using testing_support::Text;

// Plays scripted problems of topic 1 through the question screen and compares what appears with
// the texts its case expects. A case goes from its draws to four choices in their slots; the test
// sets the draws and the typed answer first, then runs the screen, then checks the rows, the
// verdict and that no draw is left over. The table's problems are answered wrongly, so that the
// verdict has to give the correct slot. A separate test answers one of the same sums rightly.
struct FractionsCase {
  const char* name;
  // A Draw pairs the upper limit with the number drawn: {9, 5} is a 5 out of 1 to 9. Draws that
  // the problem rejects must be listed as well. In simplest_form_example a 2 out of 8 stands for
  // the 3 of x² - 3x, so the first 3 and 2 give equal numbers and three more draws follow.
  std::vector<Draw> draws;  // the kind, its numbers, then the four slots
  // Row, column and text of the question's own rows only; the test adds the title and the choices.
  std::vector<Text> question;
  std::array<std::string, 4> slot_texts;  // rows 11 to 14 from column 11
  // Counted from 1. The right choice is placed first, so this equals the first slot draw of the
  // case: 3 for product_of_powers, whose slot draws begin with {4, 3}.
  int correct_slot;
};

// GoogleTest finds this by the type of the parameter, so it has to stay in the same namespace as
// FractionsCase. Without it a failure would show the parameter as raw bytes instead of its name.
void PrintTo(const FractionsCase& c, std::ostream* out) { *out << c.name; }

// Holds no state: a test opens its own topic, so nothing carries over from one case to the next.
class FractionsProblem : public ::testing::TestWithParam<FractionsCase> {};

TEST_P(FractionsProblem, ShowsTheQuestionAndItsChoicesAndJudgesTheCorrectSlot) {
  const FractionsCase& c = GetParam();
  auto h = fraction_testing::open_topic(1);
  // The draws have to be in place before run(), which makes the problem from them.
  h->random.script(c.draws);
  // The next slot, with 4 going round to 1: a correct slot of 1 gives 2, and 4 % 4 + 1 gives 1.
  // The result is a slot from 1 to 4 that is never the correct one.
  const int wrong = c.correct_slot % 4 + 1;
  h->keys().type(std::to_string(wrong)).enter();
  h->run();

  // A copy, because the case is const and the title and the choices are still to be added.
  std::vector<Text> texts = c.question;
  texts.push_back({4, 11, "Fractions"});
  for (int slot = 1; slot <= 4; ++slot) {
    // Slot 1 is on row 11 and slot 4 on row 14. The digit, the bracket and two spaces fill columns
    // 7 to 10, which puts the choice's text at column 11. Slots count from 1 but the array from 0,
    // hence the slot - 1.
    texts.push_back({10 + slot, 7, std::to_string(slot) + ")  " + c.slot_texts[static_cast<std::size_t>(slot - 1)]});
  }
  expect_choice_question(*h, texts);
  testing_support::expect_wrong_choice_verdict(*h, c.correct_slot);
  // A problem that drew fewer times than its case lists would leave draws behind, even if its rows
  // happened to look right.
  EXPECT_TRUE(h->random.done());
}

// Puts the choices into slots 1 to 4 in the order they are made, the right one first.
const std::vector<Draw> in_order = {{4, 1}, {4, 2}, {4, 3}, {4, 4}};

// Appends the slot draws, which come after the problem's numbers and signs. A slot that is already
// taken is drawn again: 3, 3, 1, 4, 2 puts the first choice in slot 3, rejects the second 3, and
// puts the others in slots 1, 4 and 2.
std::vector<Draw> with(std::vector<Draw> draws, const std::vector<Draw>& slots = in_order) {
  draws.insert(draws.end(), slots.begin(), slots.end());
  return draws;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fractions, FractionsProblem,
    ::testing::Values(
        FractionsCase{"quotient_of_powers",
                      with({{5, 1}, {9, 3}, {9, 6}, {8, 5}, {20, 12}}),
                      {{7, 5, " 18xⁿ (n = 12) divided by"}, {8, 5, " 3xⁿ (n = 5) is equal to"}},
                      {"  6xⁿ  (n = 7)", " 15xⁿ  (n = 7)", "  6xⁿ  (n = 2)", " 15xⁿ  (n = 2)"},
                      1},
        FractionsCase{"product_of_powers",
                      with({{5, 2}, {9, 7}, {9, 3}, {8, 4}, {12, 11}}, {{4, 3}, {4, 3}, {4, 1}, {4, 4}, {4, 2}}),
                      {{7, 5, " 3xⁿ (n = 11) multiplied by"}, {8, 5, " 7xⁿ (n = 4) is equal to"}},
                      {" 10xⁿ  (n = 15)", " 10xⁿ  (n = 44)", " 21xⁿ  (n = 15)", " 21xⁿ  (n = 44)"},
                      3},
        FractionsCase{"sum_example",
                      // a, b, c, d; s1 +, s2 -, s3 -; the correct choice in slot 2
                      with({{5, 3}, {9, 5}, {9, 3}, {9, 2}, {9, 4}, {2, 1}, {2, 2}, {2, 2}},
                           {{4, 2}, {4, 1}, {4, 3}, {4, 4}}),
                      {{7, 0, "(x + 5)/3  -  (x - 2)/4 expressed"}, {8, 0, "as a single fraction is"}},
                      {"(1x - 26)/12", "(1x + 26)/12", "(2x + 7)/7", "(2x + 7)/12"},
                      2},
        FractionsCase{"sum_with_equal_denominators_adds_and_keeps_a_denominator_of_1",
                      // s2 is drawn as - but equal denominators make it +;
                      // over 2 + 2 and over 2 · 2 would be one text: the
                      // fourth's constant is raised until it is one of its own
                      with({{5, 3}, {9, 1}, {9, 2}, {9, 3}, {9, 2}, {2, 1}, {2, 2}, {2, 1}}),
                      {{7, 0, "(x + 1)/2  +  (x + 3)/2 expressed"}, {8, 0, "as a single fraction is"}},
                      {"(1x + 2)/1", "(1x - 2)/1", "(1x + 2)/2", "(2x + 5)/4"},
                      1},
        FractionsCase{"sum_raises_a_constant_that_would_cancel_to_10",
                      with({{5, 3}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {2, 1}, {2, 1}, {2, 1}}),
                      {{7, 0, "(x + 10)/9  +  (x + 9)/9 expressed"}, {8, 0, "as a single fraction is"}},
                      {"(2x + 19)/9", "(2x - 19)/9", "(2x + 19)/18", "(2x + 19)/81"},
                      1},
        FractionsCase{"sum_of_denominators_1_sets_choice_4_apart",
                      // (2x + 3)/1 would be both choice 1 and choice 4
                      with({{5, 3}, {9, 2}, {9, 1}, {9, 1}, {9, 1}, {2, 1}, {2, 2}, {2, 1}}),
                      {{7, 0, "(x + 2)/1  +  (x + 1)/1 expressed"}, {8, 0, "as a single fraction is"}},
                      {"(2x + 3)/1", "(2x - 3)/1", "(2x + 3)/2", "(2x + 4)/1"},
                      1},
        FractionsCase{"difference_over_b_and_b_plus_2_sets_choice_4_apart",
                      // (1x - 1)/4 would be both choice 1 and choice 4
                      with({{5, 3}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {2, 1}, {2, 2}, {2, 1}}),
                      {{7, 0, "(x + 1)/2  -  (x + 3)/4 expressed"}, {8, 0, "as a single fraction is"}},
                      {"(1x - 1)/4", "(1x + 1)/4", "(1x - 1)/3", "(2x - 1)/8"},
                      1},
        FractionsCase{"simplest_form_example",
                      // b = a: all three drawn again; s1 +, s2 +, s3 -
                      with({{5, 4}, {9, 3}, {8, 2}, {9, 4}, {9, 5}, {8, 2}, {9, 4}, {2, 1}, {2, 1}, {2, 2}}),
                      {{7, 4, "The simplest form for"},
                       {8, 4, "(x + 5)/(x² - 3x) times"},
                       {9, 4, "(x² - 16)/(x² + 9x + 20) is"}},
                      {"(x - 4)/(x² - 3x)", "(x + 4)/(x² + 3x)", "(x - 4)/(x² + 3x)", "(x + 4)/(x² - 3x)"},
                      1},
        FractionsCase{"simplest_form_with_negative_terms",
                      // s1 +, s2 -, s3 +: the second denominator is (x - 5)(x + 4)
                      with({{5, 4}, {9, 5}, {8, 2}, {9, 4}, {2, 1}, {2, 2}, {2, 1}}),
                      {{7, 4, "The simplest form for"},
                       {8, 4, "(x - 5)/(x² + 3x) times"},
                       {9, 4, "(x² - 16)/(x² - 1x - 20) is"}},
                      {"(x - 4)/(x² + 3x)", "(x + 4)/(x² - 3x)", "(x - 4)/(x² - 3x)", "(x + 4)/(x² + 3x)"},
                      1},
        FractionsCase{"smallest_of_four",
                      // 1/2 and 2/4 together: all eight drawn again
                      with({{5, 5}, {9, 1}, {8, 1}, {9, 2}, {8, 3}, {9, 1}, {8, 2}, {9, 5}, {8, 5},
                            {9, 3}, {8, 3}, {9, 1}, {8, 1}, {9, 9}, {8, 1}, {9, 2}, {8, 8}, {2, 1}}),
                      {{7, 1, "Which of the following fractions"}, {8, 1, "is the smallest?"}},
                      {" 2/9", " 1/2", " 3/4", " 9/2"},
                      1},
        FractionsCase{"largest_of_four_exchanges_the_first_and_the_last",
                      with({{5, 5}, {9, 3}, {8, 3}, {9, 1}, {8, 1}, {9, 9}, {8, 1}, {9, 2}, {8, 8}, {2, 2}},
                           {{4, 4}, {4, 3}, {4, 2}, {4, 1}}),
                      {{7, 1, "Which of the following fractions"}, {8, 1, "is the largest?"}},
                      {" 2/9", " 3/4", " 1/2", " 9/2"},
                      4}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(FractionsProblem, TheCorrectSlotIsJudgedCorrect) {
  auto h = fraction_testing::open_topic(1);
  // The sum is 4(x + 5) - 3(x - 2) over 12, which is (1x + 26)/12. Its first slot draw is 3, so
  // typing 3 is right; the second 3 is rejected.
  h->random.script(
      with({{5, 3}, {9, 5}, {9, 3}, {9, 2}, {9, 4}, {2, 1}, {2, 2}, {2, 2}}, {{4, 3}, {4, 3}, {4, 1}, {4, 2}, {4, 4}}));
  h->keys().type("3").enter();
  h->run();
  // Slot 3 is on row 13, and its label and text together are 16 characters long. This proves that
  // the right choice stands where the typed answer points.
  EXPECT_EQ(h->at(13, 7, 16), "3)  (1x + 26)/12");
  testing_support::expect_correct_verdict(*h);
}

}  // namespace
