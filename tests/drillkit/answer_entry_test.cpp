// The answer entry: prompts, verdicts, sounds, counts, the continue prompt,
// and a long run of problems in constant stack.
#include <gtest/gtest.h>

#include "drillkit/judging.h"
#include "drillkit/number_text.h"
#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"
#include "tests/support/question_screen.h"

namespace testing_support {
namespace {

using platform::Screen;
using platform::Tone;

// Both answer sounds last 24 ticks, eight tones of 3 against one of 24, so a right and a wrong
// answer hold up the continue prompt equally long.
const std::vector<Tone> rising = {{200, 3}, {300, 3}, {400, 3}, {500, 3}, {600, 3}, {700, 3}, {800, 3}, {900, 3}};
const std::vector<Tone> buzz = {{50, 24}};

// The references bind to the toy's topics before `h` takes the module over, so tests can still
// read the topics' counters afterwards. The member order carries this: `toy`, the references, `h`,
// and `L` last because it is read from `h`.
struct AnswerEntry : ::testing::Test {
  ToyModule toy;
  ToyTopic& choices = *toy.choices;
  ToyTopic& typed = *toy.typed;
  DrillHarness h{std::move(toy.module)};
  const int L = h.L;

  // Screen columns count from 1 and the row string from 0, so column L + col sits at index L + col
  // - 1. In the choice prompt, text starting at col 4 puts the opening bracket at 4 + 24 = 28 and
  // the typed digit at 29, which is where the cursor is expected.
  std::string at(const Screen& s, int row, int col, int n) const {
    return s.row_text(row).substr(static_cast<std::size_t>(L + col - 1), static_cast<std::size_t>(n));
  }
};

TEST_F(AnswerEntry, ARightChoiceFromPromptToContinuePrompt) {
  h.random.script({{4, 2}});  // the correct choice is 2
  h.keys().enter().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 7, 0, 10), "Which one?");
    EXPECT_EQ(at(s, 17, 4, 27), "Enter an answer (1-4):  [ ]");
    EXPECT_EQ(at(s, 25, 28, 7), "Esc-End");
    EXPECT_EQ(s.cursor().col, L + 29);
    EXPECT_TRUE(s.cursor().visible);
  });
  // The field is one character wide, so the 2 replaces the 3 and only the 2 is judged. The blanks
  // at the end of the expected texts are compared too, so leftovers of a longer text would fail
  // the test.
  h.keys().type("3").type("2").enter().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 17, 28, 3), "[2]") << "the brackets stay";
    EXPECT_EQ(at(s, 20, 5, 26), "Your answer is correct.   ");
    EXPECT_EQ(at(s, 22, 6, 24), cp("Press ◄─┘ to continue   "));
    EXPECT_EQ(at(s, 25, 0, 9), "F4-Scores");
    EXPECT_EQ(at(s, 25, 28, 7), "Esc-End");
    EXPECT_FALSE(s.cursor().visible);
  });
  // This adds its steps to the key script, so it has to come before run(), which plays the whole
  // script. The numbers are problems answered and answers that were right.
  expect_current_score(h, 1, 1);
  h.run();
  EXPECT_EQ(h.fake.speaker.played(), rising);
}

TEST(ContinuePrompt, OpensOnceTheAnswerSoundHasPlayedAndDropsTheKeysTypedMeanwhile) {
  // "1", Enter, and a second Enter that long after: the answer sounds last
  // 24 ticks (1.32 s); without them the verdict stands 0.3 s alone.
  using std::chrono::milliseconds;
  // The pauses lie on both sides of each limit: 1.3 s is just short of the 1.32 s of sound and 1.4
  // s just past it, while 250 and 350 ms lie around the 0.3 s that applies with the sounds off.
  const struct {
    const char* name;
    const char* sound_flag;
    const char* answer;  // 1 is right, 3 wrong
    milliseconds second_enter_after;
    bool taken;
  } cases[] = {
      {"right, 50 ms", "Y", "1", milliseconds(50), false},
      {"wrong, 50 ms", "Y", "3", milliseconds(50), false},
      {"right, 1.3 s", "Y", "1", milliseconds(1300), false},
      {"wrong, 1.3 s", "Y", "3", milliseconds(1300), false},
      {"right, 1.4 s", "Y", "1", milliseconds(1400), true},
      {"sounds off, 50 ms", "N", "1", milliseconds(50), false},
      {"sounds off, 250 ms", "N", "3", milliseconds(250), false},
      {"sounds off, 350 ms", "N", "1", milliseconds(350), true},
  };
  for (const auto& c : cases) {
    ToyModule toy;
    ToyTopic& choices = *toy.choices;
    DrillHarness h(std::move(toy.module));
    h.block.sound_flag = c.sound_flag;
    // The second draw serves the next problem, which comes up only in the rows where the second
    // Enter is taken.
    h.random.script({{4, 1}, {4, 1}});
    h.keys().enter().type(c.answer).pause(milliseconds(50)).enter().pause(c.second_enter_after).enter();
    h.keys().check([&](const Screen& s) {
      if (c.taken) {
        EXPECT_EQ(s.row_text(7).substr(static_cast<std::size_t>(h.L - 1), 10), "Which one?") << c.name;
        return;
      }
      // Row 22 tells the continue prompt's wait from a choice field, which is on row 17. The
      // ASSERT leaves the check early when no field is open, before the pointer is used.
      const drillkit::FieldSpec* wait = h.drill.open_field();
      ASSERT_NE(wait, nullptr) << c.name;
      EXPECT_EQ(wait->field_row, 22) << c.name << ": the continue prompt waits";
      EXPECT_EQ(s.row_text(20).substr(static_cast<std::size_t>(h.L + 4), 23),
                c.answer[0] == '1' ? "Your answer is correct." : " Correct answer is 1.  ")
          << c.name;
      EXPECT_EQ(s.row_text(22).substr(static_cast<std::size_t>(h.L + 5), 24), cp("Press ◄─┘ to continue   ")) << c.name;
    });
    h.run();
    // A dropped Enter leaves the program at the first problem's continue prompt, so the topic has
    // been asked for one problem instead of two.
    EXPECT_EQ(choices.problems, c.taken ? 2 : 1) << c.name;
  }
}

TEST(ContinuePrompt, RefusesEveryDigitAndDropsTheKeysTypedAfterIt) {
  // The choice field before it took 1 to 4 as quick keys; the continue
  // prompt's wait takes none of them.
  for (const char digit : {'3', '5'}) {
    ToyModule toy;
    ToyTopic& choices = *toy.choices;
    DrillHarness h(std::move(toy.module));
    h.random.script({{4, 2}});
    // The digit and the Enter are typed ahead together, so the Enter is already waiting when the
    // digit is refused. One beep and one problem show that the refusal discarded it; otherwise the
    // Enter would have opened a second problem.
    h.keys().enter().type("2").enter().type_ahead(
        {platform::Key::character(static_cast<std::uint8_t>(digit)), platform::Key::enter()});
    h.keys().check([&](const Screen& s) {
      EXPECT_EQ(s.row_text(20).substr(static_cast<std::size_t>(h.L + 4), 23), "Your answer is correct.") << digit;
    });
    h.run();
    EXPECT_EQ(h.fake.speaker.beeps(), 1) << digit;
    EXPECT_EQ(choices.problems, 1) << digit << ": the Enter typed after it was dropped";
  }
}

// An answer that is typed but not entered counts for nothing: the right 2 left standing in the
// field still gets the wrong-answer verdict. The last two rows are the counterpart, with Enter
// pressed inside the limit.
TEST(TimeUp, ATimeOutSaysSoUntilTheNextProblemInBothLayouts) {
  const struct {
    const char* name;
    int topic;          // 1 choice, 2 typed
    const char* typed;  // before the limit runs out, or entered
    bool entered;
    const char* verdict;  // row 20 from L + 5
  } cases[] = {
      {"choice, nothing typed", 1, "", false, " Correct answer is 2.     "},
      {"choice, the right one typed", 1, "2", false, " Correct answer is 2.     "},
      {"typed, digits typed", 2, "12", false, " Correct answer is   1234."},
      {"choice entered in time", 1, "3", true, " Correct answer is 2.     "},
      {"typed entered in time", 2, "1234", true, "Your answer is correct.   "},
  };
  for (const auto& c : cases) {
    ToyModule toy;
    DrillHarness h(std::move(toy.module));
    h.block.topic_number = static_cast<std::int16_t>(c.topic);
    h.block.time_limit = 5;
    h.random.script({{4, 2}, {4, 2}});
    h.keys().enter().type(c.typed);
    if (c.entered) h.keys().enter();
    // Six seconds overrun the limit of 5. In the entered rows the same pause falls at the continue
    // prompt instead, which shows that the time spent there brings no time-out message.
    h.keys().pause_seconds(6).check([&](const Screen&) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(h.at(20, 5, 26), c.verdict);
      expect_time_up(h, !c.entered);
      EXPECT_EQ(h.at(22, 6, 24), cp("Press ◄─┘ to continue   "));
    });
    expect_current_score(h, 1);  // then the next problem at once
    // This Enter leaves the score for the next problem, where the time-out message must be gone
    // whether or not it was shown before.
    h.keys().enter().check([&](const Screen&) {
      SCOPED_TRACE(c.name);
      expect_time_up(h, false);
    });
    h.run();
  }
}

// The asterisks a time-out leaves in the field read as 0, which geometry's
// judging (no format checks) would take for a right 0.
TEST(TimeUp, ATimedOutAnswerIsWrongUnderEveryJudgingEvenWhenZeroIsExpected) {
  using drillkit::Judging;
  for (const Judging judging : {Judging::standard, Judging::polynomial, Judging::linear, Judging::geometry}) {
    ToyModule toy(judging);
    // The question is replaced while the toy still holds its module, and its right answer is 0,
    // the one value a timed-out field could match by accident.
    toy.typed->draw = [](drillkit::TopicContext&) { return drillkit::Question::whole(0, 5, 1); };
    DrillHarness h(std::move(toy.module));
    h.block.topic_number = 2;
    h.block.time_limit = 5;
    h.keys().enter().pause_seconds(6).check([&](const Screen&) {
      SCOPED_TRACE(static_cast<int>(judging));
      EXPECT_EQ(h.at(20, 6, 18), "Correct answer is ");
    });
    // One problem answered and none right: the time-out counts as an answer, but a wrong one.
    expect_current_score(h, 1, 0);
    h.run();
  }
}

// The number in the verdict is right-aligned, so 1234 comes after extra blanks, where the choice
// verdict has its digit directly after one.
TEST_F(AnswerEntry, AWrongTypedAnswerShowsTheCorrectOneInItsPicture) {
  h.block.topic_number = 2;
  h.keys().enter().check([&](const Screen& s) { EXPECT_EQ(at(s, 14, 4, 28), "Enter your answer:  [      ]"); });
  h.keys().type("-12").enter().check(
      [&](const Screen& s) { EXPECT_EQ(at(s, 20, 6, 25), "Correct answer is   1234."); });
  expect_current_score(h, 1, 0);
  h.run();
  EXPECT_EQ(h.fake.speaker.played(), buzz);
}

TEST_F(AnswerEntry, AnswerSoundsNeedSoundFlagYButTheBeepAlwaysSounds) {
  h.block.sound_flag = "y";
  h.random.script({{4, 1}, {4, 1}});
  // The draws make 1 right both times. The 5 is refused with the beep, 1 is right, the next Enter
  // continues, and 2 is wrong: two answers, one right, and neither plays a sound because the
  // lower-case flag does not count as Y.
  h.keys().enter().type("5").type("1").enter().enter().type("2").enter();
  expect_current_score(h, 2, 1);
  h.run();
  EXPECT_TRUE(h.fake.speaker.played().empty());
  EXPECT_EQ(h.fake.speaker.beeps(), 1);
}

TEST_F(AnswerEntry, AnEmptyAnswerReopensTheFieldAndTheCountdownRunsOn) {
  h.block.topic_number = 2;
  h.block.time_limit = 30;
  // The empty Enter after 10 s neither restarts nor stops the clock: 5 s later the line shows 30 -
  // 15 = 15. The next 20 s would reach 35, so the limit passes while the field is open.
  h.keys().enter().pause_seconds(10).enter().pause_seconds(5).check(
      [&](const Screen& s) { EXPECT_EQ(at(s, 22, 6, 21), " 15 seconds remaining"); });
  h.keys().pause_seconds(20).check([&](const Screen& s) {
    EXPECT_EQ(at(s, 20, 6, 25), "Correct answer is   1234.") << "a time-out is a wrong answer";
    EXPECT_EQ(at(s, 14, 24, 8), "[      ]");
  });
  expect_current_score(h, 1, 0);
  h.run();
  // The empty Enter is turned down silently, and the sound of the wrong answer is not counted as a
  // beep.
  EXPECT_EQ(h.fake.speaker.beeps(), 0);
}

TEST_F(AnswerEntry, F4ShowsTheCurrentScoreThenANewProblemDirectly) {
  h.random.script({{4, 4}, {4, 1}});
  // F1 is refused at the continue prompt with a beep and the prompt stays open, so the F4 after it
  // still works. Enter on the score then goes straight to a new problem, not back to the old
  // verdict, which is why two draws are scripted.
  h.keys().enter().type("4").enter().fkey(1).fkey(4).check([&](const Screen& s) {
    EXPECT_EQ(at(s, 6, 9, 13), "Current Score");
    EXPECT_EQ(at(s, 17, 22, 7), "  100 %");
  });
  h.keys().enter().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 7, 0, 10), "Which one?");
    EXPECT_EQ(at(s, 22, 6, 21), "  0 seconds remaining") << "with the timer flag the line shows even a limit of 0";
  });
  h.run();
  EXPECT_EQ(choices.problems, 2);
  EXPECT_EQ(h.fake.speaker.beeps(), 1) << "F1 at the continue prompt";
}

TEST_F(AnswerEntry, EscInTheFieldEndsTheTopicWithTheFinalScoreThenTheMenu) {
  h.random.script({{4, 4}});
  // The 1 was never entered, so the problem does not count: the final score shows 0 answered, and
  // 0 % even though there is nothing to divide by.
  h.keys().enter().type("1").escape().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 6, 13, 5), "Score");
    EXPECT_EQ(at(s, 11, 6, 21), "Number answered:    0");
    EXPECT_EQ(at(s, 17, 22, 7), "    0 %");
  });
  h.keys().enter().check([&](const Screen& s) { EXPECT_EQ(at(s, 4, 9, 14), "QUILLON DRILLS"); });
  h.run();
}

TEST_F(AnswerEntry, ThousandsOfProblemsRunInTheSameStack) {
  constexpr int problems = 5000;
  h.random.then_seeded(1);
  h.keys().enter();
  // Each round answers 1 and continues. The draws come from a seed, so how many are right is not
  // fixed and only the number answered is checked. The last answer stands outside the loop because
  // the score is called up from its continue prompt, giving 5001.
  for (int i = 0; i < problems; ++i) h.keys().type("1").enter().enter();
  h.keys().type("1").enter();
  expect_current_score(h, problems + 1);
  h.run();
  EXPECT_EQ(choices.problems, problems + 1);
  // Starting a problem from inside the one before it would move the frame a little each time, and
  // a long session would eat up the stack.
  EXPECT_EQ(choices.first_frame, choices.last_frame) << "each problem starts at the same stack depth";
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// A module's own answer entry put together from the framework's parts: a
// layout of its own, its own judging, the shared verdict and continue step.
struct OwnEntryTopic : drillkit::Topic {
  drillkit::Outcome next_problem(drillkit::TopicContext& d) override {
    d.heading(4, 0, "");
    d.print_at(4, 0, "What is sin 44?");
    d.show_prompt(8, 0, "Enter your answer");
    // The prompt's 17 characters and two blanks put the bracket at column 19. The key set has to
    // let the decimal point through, and it does not limit how many are typed.
    const auto answer = d.read_answer(drillkit::FieldSpec::of_set(8, 19, 7, 3));
    if (!answer) return drillkit::Outcome::end_topic;
    // The first and last point are at the same place when there is one point or none. "1.2.3" has
    // them at 1 and 3 and is rejected; "0.70" has both at 1 and its value equals 0.7, so other
    // spellings of the number pass.
    const auto accepts = [](std::string_view text) {
      return text.find('.') == text.rfind('.') && drillkit::answer_value(text) == 0.7;
    };
    // The verdict goes to row 10 instead of the usual row 20, while the continue prompt stays on
    // row 22. The picture has seven places, so 0.7 reads "   0.70".
    return d.give_verdict(*answer, accepts, drillkit::picture("####.##", 0.7), {10, 0, 0});
  }
};

TEST(OwnAnswerEntry, UsesTheFrameworksFieldVerdictAndContinueStep) {
  ToyModule toy;
  // The topic has to be swapped in before the harness takes the module over.
  toy.module->topics[0] = std::make_unique<OwnEntryTopic>();
  DrillHarness h(std::move(toy.module));
  h.keys().enter().enter().type("1.2.3").enter().check([&](const platform::Screen&) {
    EXPECT_EQ(h.at(8, 19, 9), "[1.2.3  ]") << "the blank answer opened the field again";
    EXPECT_EQ(h.at(10, 0, 26), "Correct answer is    0.70.");
    EXPECT_EQ(h.at(22, 6, 24), cp("Press ◄─┘ to continue   "));
  });
  h.keys().fkey(4).check([&](const platform::Screen&) { EXPECT_EQ(h.at(14, 6, 21), "Number correct:     0"); });
  h.keys().enter().type("0.70").enter().check(
      [&](const platform::Screen&) { EXPECT_EQ(h.at(10, 0, 26), "Your answer is correct.   "); });
  expect_current_score(h, 2, 1);
  h.run();
  // One tone for the wrong 1.2.3 and eight for the right 0.70; the blank answer played nothing.
  EXPECT_EQ(h.fake.speaker.played().size(), 1u + 8u);
}

}  // namespace
}  // namespace testing_support
