// The fraction program's own answer entry: its two fields, a blank answer
// reopened, answers judged by their whole value, a time-out, the current
// score and Esc.
#include "modules/fraction/answer_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fraction/fraction_topic.h"

namespace {

using platform::Screen;
using testing_support::cp;
using testing_support::Draw;
using testing_support::DrillHarness;

// "(x + 5)/3  -  (x - 2)/4 expressed", its correct choice in slot 2.
const std::vector<Draw> sum_in_slot_2 = {{5, 3}, {9, 5}, {9, 3}, {9, 2}, {9, 4}, {2, 1},
                                         {2, 2}, {2, 2}, {4, 2}, {4, 1}, {4, 3}, {4, 4}};
// "Two numbers are of the ratio 3 to 12 ..., larger number?": 60.
const std::vector<Draw> ratio_of_60 = {{16, 5}, {8, 3}, {20, 12}, {8, 5}, {2, 2}};

// The time limit is in seconds. Keys and checks queued on the harness take effect only when run is
// called, so the draws are in place before the first problem.
std::unique_ptr<DrillHarness> topic(int topic_number, const std::vector<Draw>& draws, int time_limit = 0) {
  auto h = fraction_testing::open_topic(topic_number);
  h->block.time_limit = static_cast<std::int16_t>(time_limit);
  h->random.script(draws);
  return h;
}

TEST(FractionChoiceEntry, PromptsRefusesOtherKeysReopensABlankFieldAndJudgesTheSlot) {
  auto h = topic(1, sum_in_slot_2);
  h->keys().check([&](const Screen& s) {
    EXPECT_EQ(h->at(17, 4, 27), "Enter an answer (1-4):  [ ]");
    EXPECT_EQ(s.cell(17, h->L + 4).fg, h->block.prompt_color);
    EXPECT_EQ(s.cell(17, h->L + 28).fg, h->block.text_color);
    EXPECT_EQ(h->at(25, 28, 7), "Esc-End");
    EXPECT_EQ(s.cursor().col, h->L + 29);
  });
  // 5 and 0 lie outside 1 to 4 and never enter the field, so Enter finds it blank and row 20,
  // where a verdict would stand, stays empty.
  h->keys().type("5").type("0").enter().check(
      [&](const Screen&) { EXPECT_EQ(h->row(20), std::string(80, ' ')) << "a blank choice is not judged"; });
  h->keys().type("2").enter().check([&](const Screen& s) {
    EXPECT_EQ(h->at(17, 28, 3), "[2]");
    testing_support::expect_correct_verdict(*h);
    EXPECT_EQ(h->at(22, 6, 24), cp("Press ◄─┘ to continue   "));
    EXPECT_EQ(s.cell(22, h->L + 6).fg, h->block.prompt_color);
    EXPECT_EQ(h->at(25, 0, 9), "F4-Scores");
  });
  h->run();
  EXPECT_EQ(h->fake.speaker.beeps(), 2) << "5 and 0 refused";
}

// The field takes five digits, and a blank Enter must not give the student fresh time.
TEST(FractionWholeEntry, TakesDigitsOnlyAndReopensABlankFieldWhileTheCountdownRunsOn) {
  auto h = topic(2, ratio_of_60, 30);
  h->keys().check([&](const Screen& s) {
    EXPECT_EQ(h->at(14, 4, 27), "Enter your answer:  [     ]");
    EXPECT_EQ(s.cell(14, h->L + 4).fg, h->block.prompt_color);
    EXPECT_EQ(h->at(25, 28, 7), "Esc-End");
  });
  // All three keys are refused, so Enter meets a blank field after 10 of the 30 seconds. Another 5
  // leave 15; a countdown begun anew on reopening would show 25.
  h->keys().pause_seconds(10).type("-+.").enter().pause_seconds(5).check([&](const Screen&) {
    EXPECT_EQ(h->at(22, 6, 21), " 15 seconds remaining");
    EXPECT_EQ(h->row(20), std::string(80, ' '));
  });
  // Leading zeros fill the field but do not change the value: 00060 counts as 60.
  h->keys().type("00060").enter().check([&](const Screen&) {
    EXPECT_EQ(h->at(14, 24, 7), "[00060]");
    testing_support::expect_correct_verdict(*h);
  });
  h->run();
  EXPECT_EQ(h->fake.speaker.beeps(), 3) << "-, + and . refused";
}

TEST(FractionWholeEntry, AnswersAreComparedAsWholeNumbers) {
  // 65596 is 65536 + 60, so it would pass for 60 if cut to 16 bits. 99999 is the largest number
  // five digits can hold, and 6 and 600 catch a comparison of leading digits only.
  for (const char* typed : {"65596", "99999", "6", "600"}) {
    auto h = topic(2, ratio_of_60);
    h->keys().type(typed).enter();
    h->run();
    testing_support::expect_wrong_verdict(*h, "   60");
  }
}

// The pause is as long as the time limit, so the time runs out with the field still open.
TEST(FractionAnswerEntry, ATimeOutIsAWrongAnswerInEitherField) {
  auto typed = topic(2, ratio_of_60, 5);
  // The right digits typed, but not entered in time.
  typed->keys().type("60").pause_seconds(5).check([&](const Screen&) {
    testing_support::expect_wrong_verdict(*typed, "   60");
    testing_support::expect_time_up(*typed, true);
  });
  typed->run();

  // Nothing typed: the field is judged, not opened again.
  auto choice = topic(1, sum_in_slot_2, 5);
  // Unlike Enter, which reopens a blank choice, the time-out must end the problem.
  choice->keys().pause_seconds(5).check([&](const Screen&) {
    testing_support::expect_wrong_choice_verdict(*choice, 2);
    testing_support::expect_time_up(*choice, true);
  });
  choice->run();
}

TEST(FractionAnswerEntry, AQuickSecondEnterLeavesTheVerdictAndTheContinuePromptWaiting) {
  using std::chrono::milliseconds;
  for (const int topic_number : {1, 2}) {
    auto h = topic(topic_number, topic_number == 1 ? sum_in_slot_2 : ratio_of_60);
    // Should the second Enter be taken as the answer to the continue prompt, the next problem can
    // still draw its numbers, and the checks below show the mistake.
    h->random.then_seeded(1);  // a next problem, were it drawn
    // 1 is wrong in both topics, the right answers being slot 2 and 60. The second Enter follows
    // only 50 milliseconds after the first.
    h->keys().type("1").pause(milliseconds(50)).enter().pause(milliseconds(50)).enter().check([&](const Screen&) {
      SCOPED_TRACE(topic_number);
      if (topic_number == 1) {
        testing_support::expect_wrong_choice_verdict(*h, 2);
      } else {
        testing_support::expect_wrong_verdict(*h, "   60");
      }
      testing_support::expect_time_up(*h, false);
      EXPECT_EQ(h->at(22, 6, 24), cp("Press ◄─┘ to continue   "));
      // The continue prompt is itself a field on row 22. That it is still open shows the quick key
      // did not answer it; the null check must stop the test before the pointer is used.
      ASSERT_NE(h->drill.open_field(), nullptr);
      EXPECT_EQ(h->drill.open_field()->field_row, 22);
    });
    h->run();
  }
}

TEST(FractionAnswerEntry, F4ShowsTheCurrentScoreThenTheNextProblemOfTheTopic) {
  std::vector<Draw> draws = ratio_of_60;
  // The second problem follows on in the same script, as the draws are used up in order.
  draws.insert(draws.end(), {{16, 10}, {80, 25}, {6, 4}});  // then a map of 25 miles to the inch
  auto h = topic(2, draws);
  h->keys().type("60").enter().fkey(4).check([&](const Screen&) {
    EXPECT_EQ(h->at(6, 9, 13), "Current Score");
    EXPECT_EQ(h->at(11, 6, 21), "Number answered:    1");
  });
  // Enter leaves the score for a new problem, with the old verdict gone from row 20.
  h->keys().enter().check([&](const Screen&) {
    EXPECT_EQ(h->at(7, 2, 30), "On a map, 1 inch represents 25");
    EXPECT_EQ(h->row(20), std::string(80, ' '));
  });
  h->run();
  // Both problems together must use up the whole script, no draw left over.
  EXPECT_TRUE(h->random.done());
}

TEST(FractionAnswerEntry, EscInEitherFieldShowsTheFinalScoreThenTheTopicMenu) {
  for (const int topic_number : {1, 2}) {
    auto h = topic(topic_number, topic_number == 1 ? sum_in_slot_2 : ratio_of_60);
    // The digit is typed but not entered, so Esc drops it and the score still counts 0 answers.
    h->keys().type("1").escape().check([&](const Screen&) {
      EXPECT_EQ(h->at(6, 13, 5), "Score");
      EXPECT_EQ(h->at(11, 6, 21), "Number answered:    0");
    });
    h->keys().enter().check([&](const Screen&) { EXPECT_EQ(h->at(6, 1, 30), "Operations with Fractions Menu"); });
    h->run();
  }
}

}  // namespace
