// The drill harness itself: a test whose checks never run must fail.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"

namespace testing_support {
namespace {

// Esc on the title screen, Esc on the menu: the program hands over before the
// check's wait, so the check would never run.
void run_with_a_check_after_the_hand_over(DrillHarness::Leftover leftover) {
  ToyModule toy;
  DrillHarness h(std::move(toy.module));
  h.keys().escape().escape().check([](const platform::Screen&) { FAIL() << "the check ran"; });
  EXPECT_TRUE(h.run(leftover));
}

TEST(DrillHarness, AHandOverThatLeavesTheScriptUnplayedFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(run_with_a_check_after_the_hand_over(DrillHarness::Leftover::fails),
                          "before the script was used up");
}

TEST(DrillHarness, ATestMayAllowTheScriptToBeLeft) {
  run_with_a_check_after_the_hand_over(DrillHarness::Leftover::allowed);
}

TEST(DrillHarness, RowsAreReadFromThePresentedFrame) {
  ToyModule toy;
  DrillHarness h(std::move(toy.module));
  h.keys().check([&](const platform::Screen&) {
    // Printed after the last present(): the student cannot see it yet.
    h.drill.print_at(3, 0, "unseen");
    EXPECT_EQ(h.at(3, 0, 6), "      ");
  });
  h.run();
}

}  // namespace
}  // namespace testing_support
