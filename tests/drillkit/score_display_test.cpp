// The score: the keeper's counts, percentage and result, and both forms of
// the score screen as a topic of the toy program shows them.
#include <gtest/gtest.h>

#include "drillkit/score_keeper.h"
#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"

namespace testing_support {
namespace {

using platform::Screen;

// Halves go up: 1 of 8 is 12.5 and gives 13, 1 of 200 is 0.5 and gives 1. No answers at all give 0
// instead of a division by zero.
TEST(ScoreKeeper, PercentagesToTheNearestWholeNumberHalvesUp) {
  const struct {
    int correct, wrong, percent;
  } cases[] = {{0, 0, 0}, {2, 1, 67}, {1, 7, 13}, {1, 199, 1}, {3, 0, 100}, {0, 5, 0}, {1, 1, 50}};
  for (const auto& c : cases) {
    EXPECT_EQ(drillkit::score_percentage(c.correct, c.wrong), c.percent) << c.correct << " of " << c.correct + c.wrong;
  }
}

// The topic starts 10 seconds before midnight and the result is taken at second 5 of the next day:
// 10 + 5 = 15 seconds. A time limit of -1 is recorded as 0.
TEST(ScoreKeeper, ATopicsResultHasItsCountsAndItsTimeAcrossMidnight) {
  drillkit::ScoreKeeper scores;
  scores.start_topic(86400 - 10);
  EXPECT_FALSE(scores.result(2, "Typed", 5, 30)) << "no answer, no result";
  scores.count_right();
  scores.count_wrong();
  scores.count_right();
  EXPECT_EQ(scores.result(2, "Typed", 5, -1), (platform::TopicResult{.topic_number = 2,
                                                                     .topic = "Typed",
                                                                     .answered = 3,
                                                                     .correct = 2,
                                                                     .percent = 67,
                                                                     .seconds = 15,
                                                                     .time_limit = 0}));
  scores.clear();
  EXPECT_EQ(scores.answered(), 0);
}

// Topic 2 ("Typed", 1234 right) answered right, right and wrong.
struct ScoreScreen : ::testing::Test {
  // Has to stand before the harness: members are initialised in the order of declaration, and the
  // harness takes the module out of it.
  ToyModule toy;
  DrillHarness h{std::move(toy.module)};

  // A right answer takes two Enters, one to give it and one to leave the continue prompt. After
  // the 9 the second is left out, so each test starts at the continue prompt with 2 of 3 right.
  void SetUp() override {
    h.block.topic_number = 2;
    h.keys().enter().type("1234").enter().enter().type("1234").enter().enter().type("9").enter();
  }
};

TEST_F(ScoreScreen, TheFinalFormAndItsKeys) {
  // Esc and F1 beep, Enter goes back to the topic menu.
  h.keys().escape().check([&](const Screen& s) {
    EXPECT_EQ(h.at(4, 13, 5), "Typed");
    EXPECT_EQ(h.at(6, 13, 5), "Score");
    EXPECT_EQ(h.at(11, 6, 21), "Number answered:    3");
    EXPECT_EQ(h.at(14, 6, 21), "Number correct:     2");
    EXPECT_EQ(h.at(15, 23, 4), "____");
    EXPECT_EQ(h.at(17, 6, 6), "Score:");
    EXPECT_EQ(h.at(17, 22, 7), "   67 %");
    EXPECT_EQ(h.at(22, 3, 27), cp("Press ◄─┘ to return to menu"));
    EXPECT_EQ(h.at(25, 27, 8), "F10-Exit");
    EXPECT_EQ(s.cell(6, h.L + 13).fg, h.block.title_color);
    EXPECT_EQ(s.cell(22, h.L + 3).fg, h.block.prompt_color);
  });
  // The beep count covers the whole run, so 2 also means that no earlier key was refused.
  h.keys().escape().fkey(1).enter().check([&](const Screen&) {
    EXPECT_EQ(h.fake.speaker.beeps(), 2);
    EXPECT_EQ(h.at(4, 9, 14), "QUILLON DRILLS") << "Enter on the final score shows the topic menu";
  });
  // False because the keys run out while the topic menu still waits: nothing ended the program.
  EXPECT_FALSE(h.run());
}

TEST_F(ScoreScreen, TheInterimFormRefusesF10) {
  h.keys().fkey(4).check([&](const Screen&) {
    EXPECT_EQ(h.at(6, 9, 13), "Current Score");
    EXPECT_EQ(h.at(11, 6, 21), "Number answered:    3");
    EXPECT_EQ(h.at(22, 6, 24), cp("Press ◄─┘ to continue   "));
    // Blanks stand where the final form offers F10-Exit; the key itself must be refused as well,
    // which the next keys check.
    EXPECT_EQ(h.at(25, 27, 8), "        ");
  });
  h.keys().fkey(10).enter().check([&](const Screen&) {
    EXPECT_EQ(h.fake.speaker.beeps(), 1);
    EXPECT_EQ(h.at(7, 0, 9), "How much?") << "Enter on the current score goes on to the next problem";
  });
  EXPECT_FALSE(h.run());
  EXPECT_TRUE(h.fake.handover.starts.empty());
}

}  // namespace
}  // namespace testing_support
