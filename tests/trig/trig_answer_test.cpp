// The trigonometry program's answer entry: its judging, and every way
// through it in the topic-1 layout (the topic-2 layout's places are read in
// the Right Triangles tests).
#include "modules/trig/trig_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trig/trig_topic.h"

namespace {

using testing_support::Draw;
using trig_testing::open_topic;

// One judging case: the field's text as typed, padding blanks included, the single-precision
// number it is held against, and whether it should count as right.
struct Judged {
  const char* text;
  drillkit::AnswerMode mode;
  float correct;
  bool right;
};

// Values are compared, not spellings: "0.70", "00.70" and "  .7" all read as 0.7f and are right.
// No tolerance is given either, so 0.52001 is wrong for 0.52 and "1088.5" is wrong for 1088.52.
TEST(TrigAnswerJudging, TheSameSinglePrecisionNumberIsRight) {
  const drillkit::AnswerMode W = drillkit::AnswerMode::whole, D = drillkit::AnswerMode::decimal;
  const std::vector<Judged> cases = {
      {"0.7   ", D, 0.7f, true},      {"0.70  ", D, 0.7f, true},      {"00.70 ", D, 0.7f, true},
      {"  .7  ", D, 0.7f, true},      {"0.71  ", D, 0.7f, false},     {"0.52001", D, 0.52f, false},
      {"1088.52", D, 1088.52f, true}, {"1088.5", D, 1088.52f, false}, {"57.27 ", D, 57.27f, true},
      {"1.2.3 ", D, 1.2f, false},  // a second point: wrong without being evaluated
      {"1.2.  ", D, 1.2f, false},     {"51", W, 51.0f, true},         {"5 ", W, 51.0f, false},
      {" 2", W, 2.0f, true},          {"**", W, 2.0f, false},         {"******", D, 0.07f, false},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after one fails; the message then
  // quotes the text with its blanks.
  for (const Judged& c : cases) {
    EXPECT_EQ(trig::trig_answer_correct(c.text, c.mode, c.correct), c.right)
        << "\"" << c.text << "\" for " << c.correct;
  }
}

// One problem played from its scripted draws to its verdict; the topic decides which layout, and
// so which screen positions, are read.
struct WorkedOut {
  const char* name;
  int topic;
  std::vector<Draw> draws;
  const char* typed;
  const char* verdict;  // at the layout's place
};

// A side or a sum worked out from the printed tables or with a calculator:
// both are right; a wrong answer is shown the calculator's value.
TEST(TrigAnswerEntry, TheValueFromTheTablesAndTheExactValueAreBothRight) {
  // AB from BC = 19 and angle A = 1 degree: 19 / 0.0175 = 1085.71, the
  // exact length 1088.68. sin 2 + tan 85: 0.0349 + 11.4301 = 11.47, exactly
  // 11.4649.
  const std::vector<Draw> hypotenuse = {{89, 1}, {20, 20}, {20, 7}, {20, 19}, {3, 2}, {3, 1}, {2, 1}, {3, 1}, {3, 2}};
  // An angle here is its draw plus one: 1 gives sin 2 and 84 gives tan 85, the two terms being
  // picked by the draws 1 and 3 from three functions.
  const std::vector<Draw> sum = {{2, 2}, {3, 1}, {3, 3}, {87, 1}, {87, 84}};
  const char* right = "Your answer is correct.   ";
  const std::vector<WorkedOut> cases = {
      {"AB from the tables", 2, hypotenuse, "1085.71", right},
      {"AB exact", 2, hypotenuse, "1088.68", right},
      {"AB a hundredth off", 2, hypotenuse, "1088.67", "Correct answer is 1088.68."},
      {"the sum from the tables", 1, sum, "11.47", right},
      {"the sum exact", 1, sum, "11.46", right},
      {"the sum a hundredth off", 1, sum, "11.45", "Correct answer is  11.46."},
  };
  // Each case opens a fresh topic, so no score, key or leftover draw passes from one to the next.
  for (const WorkedOut& c : cases) {
    SCOPED_TRACE(c.name);
    auto h = open_topic(c.topic);
    h->random.script(c.draws);
    h->keys().type(c.typed).enter();
    h->run();
    // This compares addresses, not text. It holds because the right rows store the pointer `right`
    // itself; a row that spelled the sentence out again could be taken for a wrong verdict.
    const bool is_right = c.verdict == right;
    if (c.topic == 2) {
      // The field is seven wide and the expected text adds no padding, so a topic 2 row needs a
      // seven-character answer such as 1085.71.
      EXPECT_EQ(h->at(8, 19, 9), "[" + std::string(c.typed) + "]");
      // Up to the hypotenuse at L + 29.
      EXPECT_EQ(h->at(10, 0, 29), std::string(c.verdict) + "   ");
    } else {
      // Here the field is six wide and one blank is added, so a topic 1 row needs a five-character
      // answer such as 11.47.
      EXPECT_EQ(h->at(11, 21, 8), "[" + std::string(c.typed) + " ]");
      if (is_right) {
        testing_support::expect_correct_verdict(*h);
      } else {
        // The value is fixed here and the row's own verdict text is not read for topic 1. A wrong
        // row for another sum would need its own value, padded to six characters.
        testing_support::expect_wrong_verdict(*h, " 11.46");
      }
    }
    EXPECT_TRUE(h->random.done());
  }
}

// tan K = 1.2349: the angle 51.
const std::vector<Draw> find_angle = {{2, 1}, {3, 3}, {26, 11}, {87, 50}, {2, 2}, {0, 0.005f}};
// sin 30 + sin 30 = 1.
const std::vector<Draw> sum_of_one = {{2, 2}, {3, 1}, {3, 1}, {87, 29}, {87, 29}};

// Only one problem is scripted, so the 51 typed after the blank Enter answers the same problem.
TEST(TrigAnswerEntry, ABlankAnswerIsNotJudgedTheFieldOpensAgain) {
  auto h = open_topic(1);
  h->random.script(find_angle);
  // The check is queued among the keys: it runs during run(), after the blank Enter and before 51
  // is typed.
  h->keys().enter().check([&](const platform::Screen&) {
    EXPECT_EQ(h->at(11, 1, 24), "Enter your answer:  [  ]");
    EXPECT_EQ(h->row(20), std::string(80, ' '));
    EXPECT_TRUE(h->shown().cursor().visible);
  });
  h->keys().type("51").enter();
  h->run();
  testing_support::expect_correct_verdict(*h);
}

// The right angle, 51, stands in the field when the five seconds run out, but no Enter was
// pressed, so it still counts as wrong.
TEST(TrigAnswerEntry, ATimeOutIsJudgedWrongWhateverTheFieldShows) {
  auto h = open_topic(1);
  h->block.time_limit = 5;
  h->random.script(find_angle);
  h->keys().type("51").pause_seconds(6);
  h->run();
  testing_support::expect_wrong_verdict(*h, "51");
  testing_support::expect_time_up(*h, true);
}

// The first Enter submits 1, which is wrong for 51. The second follows 50 ms later and must not
// count as the answer to the continue prompt, whose field on row 22 has to be still open.
TEST(TrigAnswerEntry, AQuickSecondEnterLeavesTheVerdictAndTheContinuePromptWaiting) {
  using std::chrono::milliseconds;
  auto h = open_topic(1);
  h->random.script(find_angle);
  h->random.then_seeded(1);  // a next problem, were it drawn
  h->keys().type("1").pause(milliseconds(50)).enter().pause(milliseconds(50)).enter();
  h->keys().check([&](const platform::Screen&) {
    testing_support::expect_wrong_verdict(*h, "51");
    testing_support::expect_time_up(*h, false);
    EXPECT_EQ(h->at(22, 6, 24), testing_support::cp("Press ◄─┘ to continue   "));
    // ASSERT leaves the lambda on a null pointer, which keeps the next line from dereferencing it.
    ASSERT_NE(h->drill.open_field(), nullptr);
    EXPECT_EQ(h->drill.open_field()->field_row, 22);
  });
  h->run();
}

// The whole-number field refuses both the point and the minus, leaving 51 and two beeps.
TEST(TrigAnswerEntry, OnlyDigitsAndForDecimalsOnePointAreTaken) {
  auto h = open_topic(1);
  h->random.script(find_angle);
  h->random.script(sum_of_one);
  h->keys().type("5.-1").enter().check([&](const platform::Screen&) {
    EXPECT_EQ(h->at(11, 21, 4), "[51]");
    EXPECT_EQ(h->fake.speaker.beeps(), 2);
  });
  // In the decimal field the minus and the letter are refused, bringing the running count to four
  // beeps. Both points are taken, so the field holds 1.0.0, which is judged wrong although the sum
  // is 1.00.
  h->keys().enter().type("1.0-.0a").enter();
  h->run();
  EXPECT_EQ(h->at(11, 21, 8), "[1.0.0 ]");
  EXPECT_EQ(h->fake.speaker.beeps(), 4);
  testing_support::expect_wrong_verdict(*h, "  1.00");
}

// The 5 was never entered, so the final score counts no answer; Enter then leads from the score to
// the menu.
TEST(TrigAnswerEntry, EscInTheAnswerFieldEndsTheTopic) {
  auto h = open_topic(1);
  h->random.script(find_angle);
  h->keys().type("5").escape().check([&](const platform::Screen&) {
    EXPECT_EQ(h->at(6, 13, 5), "Score");
    EXPECT_EQ(h->at(11, 6, 21), "Number answered:    0");
  });
  h->keys().enter().check([&](const platform::Screen&) { EXPECT_EQ(h->at(6, 7, 17), "Trigonometry Menu"); });
  h->run();
}

// By the time Esc is pressed the answer has been judged, so it stays in the final score as
// correct.
TEST(TrigAnswerEntry, EscAtTheContinuePromptEndsTheTopic) {
  auto h = open_topic(1);
  h->random.script(find_angle);
  h->keys().type("51").enter().escape();
  h->run();
  EXPECT_EQ(h->at(6, 13, 5), "Score");
  EXPECT_EQ(h->at(14, 6, 21), "Number correct:     1");
}

// A digit typed at the continue prompt is refused, though the answer field
// before it took digits; F1 is refused too; F4 shows the current score and
// then the next problem.
TEST(TrigAnswerEntry, TheContinuePromptTakesEnterF4AndEscOnly) {
  auto h = open_topic(1);
  h->random.script(find_angle);
  h->random.script(sum_of_one);
  h->keys().type("50").enter().type("7").fkey(1).check([&](const platform::Screen&) {
    EXPECT_EQ(h->fake.speaker.beeps(), 2);
    EXPECT_EQ(h->at(22, 6, 24), testing_support::cp("Press ◄─┘ to continue   "));
    testing_support::expect_wrong_verdict(*h, "51");
  });
  h->keys().fkey(4).check([&](const platform::Screen&) {
    EXPECT_EQ(h->at(6, 9, 13), "Current Score");
    EXPECT_EQ(h->at(11, 6, 21), "Number answered:    1");
  });
  // Leaving the current score draws the second problem: the scripted 29s become angles of 30, and
  // the field opens empty.
  h->keys().enter().check([&](const platform::Screen&) {
    EXPECT_EQ(h->at(8, 1, 30), "sin 30 + sin 30 to two decimal");
    EXPECT_EQ(h->at(11, 21, 8), "[      ]");
  });
  h->keys().type("1").enter();
  // Called before run(), when nothing has been answered, so it has to queue its steps behind the
  // keys above. It expects two answered and one correct: 50 was wrong for 51, and 1 is right for
  // 1.00.
  testing_support::expect_current_score(*h, 2, 1);
  h->run();
}

// Both ways to a wrong verdict are played, by time-out and by Enter. An Enter that follows must
// leave the continue prompt open, and only the time-out may show the time-up message.
TEST(TrigAnswerEntry, TheTriangleLayoutSaysTimeIsUpAndTakesNoQuickSecondEnter) {
  using std::chrono::milliseconds;
  for (const bool time_out : {true, false}) {
    auto h = open_topic(2);
    h->block.time_limit = 5;
    // These draws ask for the sine of A with sides 10, 8 and 6, that is 6 / 10 = 0.6, so the typed
    // 1 is wrong either way.
    h->random.script({{89, 30}, {20, 10}, {20, 8}, {20, 6}, {3, 1}, {3, 1}, {2, 1}, {3, 1}, {3, 2}});
    h->random.then_seeded(1);  // a next problem, were it drawn
    h->keys().type("1");
    if (time_out) {
      h->keys().pause_seconds(6).pause(milliseconds(50)).enter();
    } else {
      h->keys().pause(milliseconds(50)).enter().pause(milliseconds(50)).enter();
    }
    h->keys().check([&](const platform::Screen&) {
      SCOPED_TRACE(time_out);
      testing_support::expect_text(*h, 10, 0, "Correct answer is ");
      testing_support::expect_time_up(*h, time_out);
      EXPECT_EQ(h->at(22, 6, 24), testing_support::cp("Press ◄─┘ to continue   "));
      ASSERT_NE(h->drill.open_field(), nullptr);
      EXPECT_EQ(h->drill.open_field()->field_row, 22);
    });
    h->run();
  }
}

// 0.6 is the right ratio for these draws, yet Esc before Enter leaves it unjudged and the count of
// answers at 0.
TEST(TrigAnswerEntry, EscInTheTriangleFieldEndsTheTopic) {
  auto h = open_topic(2);
  h->random.script({{89, 30}, {20, 10}, {20, 8}, {20, 6}, {3, 1}, {3, 1}, {2, 1}, {3, 1}, {3, 2}});
  h->keys().type("0.6").escape();
  h->run();
  EXPECT_EQ(h->at(6, 13, 5), "Score");
  EXPECT_EQ(h->at(11, 6, 21), "Number answered:    0");
}

}  // namespace
