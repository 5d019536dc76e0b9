// The countdown as the key reader drives it while a field waits: clock
// readings across midnight, and what row 22 shows.
#include <gtest/gtest.h>

#include "tests/drillkit/parts_bench.h"

namespace testing_support {
namespace {

using platform::Screen;

// An armed countdown of `limit` seconds, started by the next key read at
// hh:mm:ss.
struct Countdown {
  Parts p;

  // The limit, the flag and the clock are all set before arming, so the first key read finds them
  // in place.
  Countdown(int limit, const char* timer_flag, int hh, int mm, int ss) {
    p.block.time_limit = static_cast<std::int16_t>(limit);
    p.block.timer_flag = timer_flag;
    p.fake.clock.set(hh, mm, ss);
    p.keys.arm_countdown();
  }
  // The field matters little here: read_key neither draws nor fills it, so the tests see the
  // countdown apart from the editor.
  drillkit::KeyRead read() { return p.keys.read_key(drillkit::FieldSpec::typed(14, 24, 5, 1)); }
  // Row 22 from L + 6 as a presented frame shows it, and as the screen holds it now.
  std::string line(const Screen& s) const { return s.row_text(22).substr(static_cast<std::size_t>(p.L + 5), 21); }
  std::string line() const { return line(p.screen); }
};

// The clock starts again from 0 at midnight. A start at 23:59:50 with 30 s ends at 00:00:20, so
// 00:00:05 means 15 s gone and 15 left. A reading before the start without a midnight between,
// such as 11:59:59 after 12:00:00, counts as past the limit. The timed-out rows still show 30
// because the time-out leaves the line as it was last drawn.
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
    // The clock reads `now` when the key comes; Backspace passes every field.
    cd.p.script().check([&](const Screen&) { cd.p.fake.clock.set(c.now[0], c.now[1], c.now[2]); }).backspace();
    const drillkit::KeyRead read = cd.read();
    EXPECT_EQ(read.timed_out, c.timed_out) << c.name;
    EXPECT_EQ(read.text, c.timed_out ? "" : "\b") << c.name << ": a key polled with the time-out is dropped";
    EXPECT_EQ(cd.p.keys.countdown_armed(), !c.timed_out) << c.name << ": a time-out stops the countdown";
    EXPECT_EQ(cd.line(), c.shown) << c.name;
  }
}

// "second" is one letter shorter than "seconds", so its line needs a blank at the end to wipe the
// last letter of the old one. Both come to 21 characters, and comparing all of them catches a
// leftover.
TEST(Countdown, TheWordIsSecondForOneAndTheLineStaysClean) {
  Countdown from_two(2, "Y", 12, 0, 0);
  from_two.p.script()
      .check([&](const Screen& s) { EXPECT_EQ(from_two.line(s), "  2 seconds remaining"); })
      .pause_seconds(1)
      .check([&](const Screen& s) { EXPECT_EQ(from_two.line(s), "  1 second remaining "); })
      .backspace();
  from_two.read();
  // A limit of 1 has the singular from the very first line, with no longer text before it.
  Countdown from_one(1, "Y", 12, 0, 0);
  from_one.p.script().check([&](const Screen& s) { EXPECT_EQ(from_one.line(s), "  1 second remaining "); }).backspace();
  from_one.read();
  EXPECT_EQ(from_one.line(), "  1 second remaining ");
  Countdown bare(2, "N", 12, 0, 0);
  bare.p.script().pause_seconds(1).backspace();
  bare.read();
  EXPECT_EQ(bare.line(), "  1" + std::string(18, ' ')) << "without the timer flag no word at all";
}

TEST(Countdown, WithoutTheTimerFlagTheBareNumberAppearsAtTheFirstCheck) {
  // Only a capital Y turns the words on. With "y" the row is still blank at the first wait,
  // whereas the Y line is already there; the number comes with a later check of the time, 20 - 3 =
  // 17 after the pause.
  Countdown cd(20, "y", 9, 0, 0);
  cd.p.script()
      .check([&](const Screen& s) { EXPECT_EQ(cd.line(s), std::string(21, ' ')); })
      .pause_seconds(3)
      .check([&](const Screen& s) { EXPECT_EQ(cd.line(s), " 17" + std::string(18, ' ')); })
      .backspace();
  cd.read();
  // With no pause, the check that comes with the first key already draws the number, still at the
  // full 20.
  Countdown first(20, "y", 9, 0, 0);
  first.p.script().backspace();
  first.read();
  EXPECT_EQ(first.line(), " 20" + std::string(18, ' ')) << "the check with the first key";
}

TEST(Countdown, RedrawingLeavesTheFieldsCursorInPlace) {
  Countdown cd(30, "Y", 12, 0, 0);
  // The cursor is put where a field would have it. Drawing row 22 moves the print position, so the
  // countdown has to put it back, or the student's next character would land in the wrong place.
  cd.p.screen.locate(14, 27);
  cd.p.screen.show_cursor(true);
  cd.p.script().pause_seconds(10).backspace();
  cd.read();
  EXPECT_EQ(cd.line(), " 20 seconds remaining");
  EXPECT_EQ(cd.p.screen.cursor().row, 14);
  EXPECT_EQ(cd.p.screen.cursor().col, 27);
  EXPECT_TRUE(cd.p.screen.cursor().visible);
}

TEST(Countdown, NoneRunsUnlessArmedOrWithoutALimit) {
  // A limit alone starts nothing: 40 s pass a limit of 30 without a time-out, and row 22 stays
  // blank.
  Parts unarmed;
  unarmed.block.time_limit = 30;
  unarmed.script().pause_seconds(40).backspace();
  EXPECT_FALSE(unarmed.keys.read_key(drillkit::FieldSpec::typed(14, 24, 5, 1)).timed_out);
  EXPECT_EQ(unarmed.screen.row_text(22), std::string(80, ' '));
  // Here the countdown is armed, but a limit of 0 means no limit, not one that has already run
  // out.
  Countdown no_limit(0, "N", 12, 0, 0);
  no_limit.p.script().pause_seconds(40).backspace();
  EXPECT_FALSE(no_limit.read().timed_out);
}

TEST(Countdown, AnAnswerFieldEndsWithAsterisksAtTheLimitAndKeepsTheTypedText) {
  Parts p;
  p.block.time_limit = 30;
  p.fake.clock.set(12, 0, 0);
  p.keys.arm_countdown();
  // 29 s into a limit of 30 leaves 1. The 5 s queued next would run to 34, so the time-out has to
  // break into that pause.
  p.script().type("12").pause_seconds(29).check(
      [&](const Screen& s) { EXPECT_EQ(s.row_text(22).substr(static_cast<std::size_t>(p.L + 5), 3), "  1"); });
  p.script().pause_seconds(5);
  // The editor turns the time-out into one asterisk for each of the five columns, but only in the
  // result. The screen keeps 12 and its brackets, which an entered field would have blanked.
  const drillkit::FieldResult result = p.editor.edit(drillkit::FieldSpec::typed(14, 24, 5, 1));
  EXPECT_EQ(result.field_text, "*****");
  EXPECT_EQ(result.end, drillkit::FieldEnd::timed_out);
  EXPECT_FALSE(p.keys.countdown_armed());
  EXPECT_EQ(p.screen.row_text(14).substr(static_cast<std::size_t>(p.L + 23), 7), "[12   ]");
  // The clock stands at 43230, 30 s after noon and not 34: waiting stops at the limit instead of
  // sleeping through the whole pause.
  EXPECT_EQ(p.fake.clock.seconds_since_midnight(), 12 * 3600 + 30) << "the field ended on the second of the limit";
}

}  // namespace
}  // namespace testing_support
