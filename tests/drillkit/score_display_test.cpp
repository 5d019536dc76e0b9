// The score display: the percentage and both forms on screen.
#include <gtest/gtest.h>

#include "drillkit/score.h"
#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"
#include "tests/support/drill_internals.h"

namespace testing_support {
namespace {

// With no answers the result is 0, so the empty score needs no division. 1 of 8 is 12.5 and goes
// up to 13; 1 of 200 is 0.5 and goes up to 1.
TEST(ScoreDisplay, PercentagesToTheNearestWholeNumberHalvesUp) {
  const struct {
    int correct, wrong, percent;
  } cases[] = {{0, 0, 0}, {2, 1, 67}, {1, 7, 13}, {1, 199, 1}, {3, 0, 100}, {0, 5, 0}, {1, 1, 50}};
  for (const auto& c : cases) {
    EXPECT_EQ(drillkit::score_percentage(c.correct, c.wrong), c.percent) << c.correct << " of " << c.correct + c.wrong;
  }
}

struct ScoreScreen : ::testing::Test {
  ToyModule toy;
  DrillHarness h{std::move(toy.module)};

  void SetUp() override {
    h.block.topic_number = 2;  // "Typed"
    // Two correct and one wrong: the screens show 3 answered, and 2 of 3 is 66.7, shown as 67.
    DrillInternals::set_score(h.drill, 5, 2, 1);
  }
};

TEST_F(ScoreScreen, TheFinalFormAndItsKeys) {
  // Esc and F1 beep, Enter leaves.
  h.keys().escape().fkey(1).enter();
  // The keys are queued beforehand because show_score returns only once a key it accepts has come.
  // The false asks for the final form.
  DrillInternals::show_score(h.drill, false);
  EXPECT_EQ(h.at(4, 13, 5), "Typed");
  EXPECT_EQ(h.at(6, 13, 5), "Score");
  EXPECT_EQ(h.at(11, 6, 21), "Number answered:    3");
  EXPECT_EQ(h.at(14, 6, 21), "Number correct:     2");
  EXPECT_EQ(h.at(15, 23, 4), "____");
  EXPECT_EQ(h.at(17, 6, 6), "Score:");
  EXPECT_EQ(h.at(17, 22, 7), "   67 %");
  EXPECT_EQ(h.at(22, 3, 27), cp("Press ◄─┘ to return to menu"));
  EXPECT_EQ(h.at(25, 27, 8), "F10-Exit");
  EXPECT_EQ(h.fake.speaker.beeps(), 2);
  EXPECT_EQ(DrillInternals::next_screen(h.drill), 2) << "Enter leaves next_screen alone";
  EXPECT_EQ(h.drill.screen().cell(6, h.L + 13).fg, h.block.title_color);
  EXPECT_EQ(h.drill.screen().cell(22, h.L + 3).fg, h.block.prompt_color);
}

TEST_F(ScoreScreen, F10OnTheFinalFormLeavesTheModule) {
  // No Enter is queued: F10 by itself has to end the wait. It moves next_screen to 3, where Enter
  // leaves it at 2.
  h.keys().fkey(10);
  DrillInternals::show_score(h.drill, false);
  EXPECT_EQ(DrillInternals::next_screen(h.drill), 3);
}

TEST_F(ScoreScreen, TheInterimFormRefusesF10) {
  // F10 is refused here with a beep, so the Enter after it is what ends the wait. The blank
  // F10-Exit label on row 25 and the unchanged next_screen go with that.
  h.keys().fkey(10).enter();
  DrillInternals::show_score(h.drill, true);
  EXPECT_EQ(h.at(6, 9, 13), "Current Score");
  EXPECT_EQ(h.at(22, 6, 24), cp("Press ◄─┘ to continue   "));
  EXPECT_EQ(h.at(25, 27, 8), "        ");
  EXPECT_EQ(h.fake.speaker.beeps(), 1);
  EXPECT_EQ(DrillInternals::next_screen(h.drill), 2);
}

}  // namespace
}  // namespace testing_support
