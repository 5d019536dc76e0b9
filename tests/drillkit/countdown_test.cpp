// The countdown: clock readings, midnight, and what row 22 shows.
#include <gtest/gtest.h>

#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"
#include "tests/support/drill_internals.h"

namespace testing_support {
namespace {

struct Countdown {
  ToyModule toy;
  DrillHarness h{std::move(toy.module)};
  drillkit::Drill& d = h.drill;

  // Limit, flag and clock are set before the countdown calls, so that it starts from hh:mm:ss. The
  // calls go in the order reset, arm, start; with the flag "Y" the full limit is on row 22 right
  // after them.
  Countdown(int limit, const char* timer_flag, int hh, int mm, int ss) {
    h.block.time_limit = static_cast<std::int16_t>(limit);
    h.block.timer_flag = timer_flag;
    h.fake.clock.set(hh, mm, ss);
    DrillInternals::countdown_reset(d);
    DrillInternals::countdown(d).arm();
    DrillInternals::countdown_start(d);
  }
  void at(int hh, int mm, int ss) {
    h.fake.clock.set(hh, mm, ss);
    DrillInternals::countdown_check(d);
  }
  // Row 22 as the operations left it in the screen model (these tests call
  // them directly, so nothing is presented in between).
  std::string line() const { return d.screen().row_text(22).substr(static_cast<std::size_t>(h.L + 5), 21); }
};

// Past midnight the reading drops below the start: from 23:59:50 to 0:00:05 is 10 + 5 = 15
// seconds, leaving 15 of 30. When the limit ends before midnight, a reading earlier than the start
// counts as time up. A check that finds the time up leaves row 22 alone, so it still shows the 30
// drawn at the start.
TEST(Countdown, ClockReadingsAcrossMidnight) {
  const struct {
    const char* name;
    int limit;
    int start[3];
    int now[3];
    bool timed_out;
    const char* shown;  // row 22 from L + 6
  } cases[] = {
      {"noon, one second left", 30, {12, 0, 0}, {12, 0, 29}, false, "  1 second remaining "},
      {"noon, the limit", 30, {12, 0, 0}, {12, 0, 30}, true, " 30 seconds remaining"},
      {"the clock set back", 30, {12, 0, 0}, {11, 59, 59}, true, " 30 seconds remaining"},
      {"past midnight, running", 30, {23, 59, 50}, {0, 0, 5}, false, " 15 seconds remaining"},
      {"past midnight, before it", 30, {23, 59, 50}, {23, 59, 55}, false, " 25 seconds remaining"},
      {"past midnight, the limit", 30, {23, 59, 50}, {0, 0, 20}, true, " 30 seconds remaining"},
      {"ending at midnight exactly", 30, {23, 59, 30}, {0, 0, 0}, true, " 30 seconds remaining"},
      {"ending at midnight, a second before", 30, {23, 59, 30}, {23, 59, 59}, false, "  1 second remaining "},
  };
  for (const auto& c : cases) {
    Countdown cd(c.limit, "Y", c.start[0], c.start[1], c.start[2]);
    cd.at(c.now[0], c.now[1], c.now[2]);
    EXPECT_EQ(cd.d.countdown().timed_out(), c.timed_out) << c.name;
    EXPECT_EQ(cd.line(), c.shown) << c.name;
  }
}

TEST(Countdown, TheWordIsSecondForOneAndTheLineStaysClean) {
  Countdown from_two(2, "Y", 12, 0, 0);
  EXPECT_EQ(from_two.line(), "  2 seconds remaining");
  from_two.at(12, 0, 1);
  // The word has lost its s, so the text must end in a blank that covers the s of the line before.
  EXPECT_EQ(from_two.line(), "  1 second remaining ");
  Countdown from_one(1, "Y", 12, 0, 0);
  EXPECT_EQ(from_one.line(), "  1 second remaining ");
  from_one.at(12, 0, 0);
  EXPECT_EQ(from_one.line(), "  1 second remaining ");
  Countdown bare(2, "N", 12, 0, 0);
  bare.at(12, 0, 1);
  EXPECT_EQ(bare.line(), "  1" + std::string(18, ' ')) << "without the timer flag no word at all";
}

TEST(Countdown, WithoutTheTimerFlagTheBareNumberAppearsAtTheFirstCheck) {
  // A small y does not count as the flag. The line stays empty until a check, which writes 20 even
  // though no second has passed.
  Countdown cd(20, "y", 9, 0, 0);
  EXPECT_EQ(cd.line(), std::string(21, ' '));
  cd.at(9, 0, 0);
  EXPECT_EQ(cd.line(), " 20" + std::string(18, ' '));
  cd.at(9, 0, 3);
  EXPECT_EQ(cd.line(), " 17" + std::string(18, ' '));
}

TEST(Countdown, RedrawingLeavesTheFieldsCursorInPlace) {
  Countdown cd(30, "Y", 12, 0, 0);
  cd.d.screen().locate(14, 27);
  cd.d.screen().show_cursor(true);
  // The redraw writes in row 22, so it has to put the cursor back at row 14, column 27, where the
  // field is being edited.
  cd.at(12, 0, 10);
  EXPECT_EQ(cd.d.screen().cursor().row, 14);
  EXPECT_EQ(cd.d.screen().cursor().col, 27);
  EXPECT_TRUE(cd.d.screen().cursor().visible);
}

TEST(Countdown, AnAnswerFieldEndsWithAsterisksAtTheLimitAndKeepsTheTypedText) {
  ToyModule toy;
  DrillHarness h(std::move(toy.module));
  h.block.time_limit = 30;
  h.fake.clock.set(12, 0, 0);
  drillkit::Drill& d = h.drill;
  // The field is edited here without a running drill, so the test supplies the allowed characters
  // and arms the countdown itself.
  DrillInternals::allowed_sets(d) = {"1234567890+-", "", "1234567890."};
  DrillInternals::countdown(d).arm();
  h.keys().type("12").pause_seconds(29).check(
      [&](const platform::Screen& s) { EXPECT_EQ(s.row_text(22).substr(h.L + 5, 3), "  1"); });
  // 29 + 5 would make 34 seconds, but the field ends at 30 and the rest of the pause is not waited
  // out. The asterisks go into the result's text, five for a field five wide, while the screen
  // keeps the typed 12.
  h.keys().pause_seconds(5);
  const drillkit::FieldResult result = DrillInternals::edit_field(d, drillkit::FieldSpec::typed(14, 24, 5, 1));
  EXPECT_EQ(result.field_text, "*****");
  EXPECT_EQ(result.end, drillkit::FieldEnd::timed_out);
  EXPECT_FALSE(d.countdown().armed());
  EXPECT_EQ(d.screen().row_text(14).substr(h.L + 23, 7), "[12   ]");
  EXPECT_EQ(h.fake.clock.seconds_since_midnight(), 12 * 3600 + 30) << "the field ended on the second of the limit";
}

}  // namespace
}  // namespace testing_support
