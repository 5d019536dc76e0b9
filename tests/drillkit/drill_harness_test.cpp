// The drill harness itself and the rule every whole-program harness applies:
// a test whose checks never run must fail.
#include "tests/support/drill_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_terminal.h"
#include "tests/drillkit/toy_module.h"
#include "tests/support/script_rule.h"

namespace testing_support {
namespace {

TEST(ScriptRule, AScriptLeftUnplayedFailsUnlessAllowed) {
  platform::FakeClock clock;
  platform::FakeTerminal played(clock);
  EXPECT_TRUE(script_used_up(played, Leftover::fails, "it ended"));
  platform::FakeTerminal unplayed(clock);
  unplayed.escape().check([](const platform::Screen&) {});
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(script_used_up(unplayed, Leftover::fails, "it ended")),
                          "it ended before the script was used up");
  EXPECT_TRUE(script_used_up(unplayed, Leftover::allowed, "it ended"));
  platform::FakeTerminal typed_ahead(clock);
  typed_ahead.escape();
  EXPECT_TRUE(typed_ahead.poll_key() == std::nullopt) << "a key of the script is typed only at a wait";
  EXPECT_NONFATAL_FAILURE(script_used_up(typed_ahead, Leftover::fails, "it ended"), "before the script");
}

// Esc on the title screen, Esc on the menu: the program hands over before the
// check's wait, so the check would never run.
TEST(DrillHarness, AHandOverThatLeavesTheScriptUnplayedFailsTheTest) {
  const auto run = [] {
    ToyModule toy;
    DrillHarness h(std::move(toy.module));
    h.keys().escape().escape().check([](const platform::Screen&) { FAIL() << "the check ran"; });
    EXPECT_TRUE(h.run());
  };
  EXPECT_NONFATAL_FAILURE(run(), "the program handed over before the script was used up");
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
