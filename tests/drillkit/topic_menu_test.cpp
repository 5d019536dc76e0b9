// The topic menu flow: start-up, title screens, the menu, errors and the
// hand-over back to the main menu program.
#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"

namespace testing_support {
namespace {

using platform::Screen;
using Entry = platform::FakeErrorLog::Entry;

// The order of the members matters: the harness takes the module out of toy, and L is read from
// the harness. The reference to the first topic has to stay good after that move, because tests
// set its draw and read its starts through it.
struct TopicMenu : ::testing::Test {
  ToyModule toy;
  ToyTopic& choices = *toy.choices;
  DrillHarness h{std::move(toy.module)};
  const int L = h.L;

  // Columns count from the margin and screen columns from 1, hence the - 1 for the string index.
  // With a margin of 10, column 14 starts at index 23; the frame's column -1 starts at index 8.
  std::string at(const Screen& s, int row, int col, int n) const {
    return s.row_text(row).substr(static_cast<std::size_t>(L + col - 1), static_cast<std::size_t>(n));
  }
};

TEST_F(TopicMenu, StartsOnTheTitleScreenOfTheTopicHandedOver) {
  h.block.topic_number = 2;
  h.fake.clock.set(10, 30, 15);
  h.keys().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 11, 14, 5), "Typed");  // L + 16 - 5 / 2
    // From column -1, 35 characters reach column 33, where the right-hand side of the frame is
    // checked below.
    EXPECT_EQ(at(s, 7, -1, 35), cp("╔═════════════════════════════════╗"));
    for (int row = 8; row <= 14; ++row) {
      EXPECT_EQ(at(s, row, -1, 1), cp("║"));
      EXPECT_EQ(at(s, row, 33, 1), cp("║"));
    }
    EXPECT_EQ(at(s, 15, -1, 35), cp("╚═════════════════════════════════╝"));
    EXPECT_EQ(at(s, 22, 6, 24), cp("Press ◄─┘ to continue   "));
    EXPECT_EQ(at(s, 25, 27, 8), "Esc-Menu");
    EXPECT_FALSE(s.cursor().visible);
    EXPECT_EQ(s.border(), 1);
  });
  h.run();
  // At 10:30:15 this is 1200 + 1800 + 15 = 3015. Comparing the whole list also shows that the
  // generator was seeded just once.
  EXPECT_EQ(h.random.seeds, std::vector<int>{10 * 120 + 30 * 60 + 15});
}

// The x is refused and the title screen stays, so the first Esc still finds it there and leads to
// the menu.
TEST_F(TopicMenu, EscShowsTheMenuAndEscThereHandsOverWithExitCode7) {
  h.block.reserved3 = "kept";
  h.keys().key(platform::Key::character('x')).escape().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 4, 9, 14), "QUILLON DRILLS");
    EXPECT_EQ(at(s, 6, 5, 8), "Toy Menu");
    EXPECT_EQ(at(s, 8, 5, 9), "1 Choices");
    EXPECT_EQ(at(s, 9, 5, 7), "2 Typed");
    // The toy program has two topics, so the row after the second stays empty.
    EXPECT_EQ(at(s, 10, 5, 7), "       ");
    EXPECT_EQ(at(s, 18, 4, 22), "Type selection number:");
    EXPECT_EQ(at(s, 25, 27, 8), "Esc-Menu");
    EXPECT_EQ(s.cell(4, L + 9).fg, 14);
    EXPECT_EQ(s.cell(18, L + 4).fg, 11);
    EXPECT_TRUE(s.cursor().visible);
    EXPECT_EQ(s.cursor().row, 18);
    EXPECT_EQ(s.cursor().col, L + 28);
  });
  h.keys().escape();
  ASSERT_TRUE(h.run());
  ASSERT_EQ(h.fake.handover.starts.size(), 1u);
  const auto& start = h.fake.handover.starts[0];
  EXPECT_EQ(start.program, "QUILLON");
  EXPECT_EQ(start.block.exit_code, 7);
  EXPECT_EQ(start.block.topic_number, 1);
  // A member this program has no use for must reach the main menu program unchanged, along with
  // the rest of the block.
  EXPECT_EQ(start.block.reserved3, "kept");
  EXPECT_EQ(h.fake.handover.lookups, std::vector<std::string>{"QUILLON"});
  EXPECT_EQ(h.fake.speaker.beeps(), 1) << "x on the title screen";
}

// Enter, 3 and 0 are the three refused keys: the toy program has topics 1 and 2 only. The 2 needs
// no Enter after it.
TEST_F(TopicMenu, ADigitStartsThatTopicsTitleScreenAtOnceAndOtherKeysBeep) {
  h.keys().escape().enter().type("3").type("0").type("2").check([&](const Screen& s) {
    EXPECT_EQ(at(s, 11, 14, 5), "Typed");
    EXPECT_EQ(at(s, 18, 28, 1), " ") << "the digit is not echoed";
  });
  h.run();
  EXPECT_EQ(h.fake.speaker.beeps(), 3);
  EXPECT_EQ(h.block.topic_number, 2);
}

// The look-up fails, so nothing is started and the program stays on its menu. The visit to topic 1
// then redraws the menu without the report; with one failed return in the run, the program is not
// ended.
TEST_F(TopicMenu, AMissingMainMenuProgramIsReportedOnTheMenu) {
  h.fake.handover.files.clear();
  h.keys().escape().escape().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 23, 4, 22), "quillon file not found");  // L + 15 - 22 / 2
    EXPECT_EQ(s.cell(23, L + 4).fg, 12);
    EXPECT_EQ(at(s, 8, 5, 9), "1 Choices");
    EXPECT_EQ(s.cell(8, L + 5).fg, 15) << "written in the text colour again";
  });
  h.keys().type("1").escape().check([&](const Screen& s) {
    EXPECT_EQ(at(s, 23, 4, 22), std::string(22, ' ')) << "the report is gone at the next restart";
  });
  h.run();
  EXPECT_TRUE(h.fake.handover.starts.empty());
}

// How a run ended: the report it ended with after two failed returns in a
// row, or "on the menu" when it still waits there.
std::string ending_of(DrillHarness& run) {
  // The exception comes out of run() itself and carries the report as its text. A run that merely
  // uses up its keys returns normally, whatever its result.
  try {
    run.run();
  } catch (const drillkit::MainMenuUnreachable& ended) {
    return ended.what();
  }
  return "on the menu";
}

// A student left with no way back to the main menu program but closing the
// window: the second failed return in a row ends the program with the report.
TEST_F(TopicMenu, AReturnThatFailsTwiceInARowEndsTheProgramWithTheReport) {
  // Each case breaks the return at a different point: no file to find, a start that fails, a
  // look-up that fails. All three must count alike towards the two failures in a row.
  const struct {
    const char* name;
    std::function<void(platform::FakeHandover&)> fail;
    const char* report;
  } cases[] = {
      {"missing", [](platform::FakeHandover& f) { f.files.clear(); }, "quillon file not found"},
      {"unstartable", [](platform::FakeHandover& f) { f.start_error = platform::ErrorKind::general; }, "General error"},
      {"drive", [](platform::FakeHandover& f) { f.lookup_error = platform::ErrorKind::drive_not_ready; },
       "Drive not ready"},
  };
  for (const auto& c : cases) {
    ToyModule t;
    DrillHarness run(std::move(t.module));
    c.fail(run.fake.handover);
    // The first Esc leaves the title screen, the second is the first attempt to return. The Esc
    // after the check is the second attempt, with nothing in between.
    run.keys().escape().escape().check([&](const Screen& s) {
      const int length = static_cast<int>(std::strlen(c.report));
      // Reports are centred on column 15: the 13 characters of "General error" start at 15 - 6 =
      // 9. The fixture's margin is applied to another harness's screen here, so both need the same
      // margin.
      EXPECT_EQ(at(s, 23, 15 - length / 2, length), c.report)
          << c.name << ": the first failure is reported on the menu";
    });
    run.keys().escape();
    EXPECT_EQ(ending_of(run), c.report) << c.name;
    EXPECT_TRUE(run.fake.terminal.script_done()) << c.name;
    EXPECT_EQ(run.fake.error_log.entries.size(), 2u) << c.name << ": both failures logged";
  }
}

// Another error between two failed returns breaks the row: the student is
// back on the menu, and only the next failed return ends the program.
TEST_F(TopicMenu, AnotherErrorBetweenTwoFailedReturnsKeepsTheProgramGoing) {
  // Three returns fail in this run. The topic's error comes after the first, so the second counts
  // as a first failure again and only the third, directly after it, ends the program.
  h.fake.handover.files.clear();
  choices.draw = [](drillkit::TopicContext&) -> drillkit::Question { throw std::runtime_error("arithmetic"); };
  h.keys().escape().escape().type("1").enter().check(
      [&](const Screen& s) { EXPECT_EQ(at(s, 23, 9, 13), "General error"); });
  h.keys().escape().check(
      [&](const Screen& s) { EXPECT_EQ(at(s, 23, 4, 22), "quillon file not found") << "still on the menu"; });
  h.keys().escape();
  EXPECT_EQ(ending_of(h), "quillon file not found");
  EXPECT_TRUE(h.fake.terminal.script_done());
}

// Where the failure is injected decides the logged details, and its kind decides the report. Each
// run tries a single return, so it stays on the menu and can be looked at after run().
TEST_F(TopicMenu, PlatformFailuresMapOntoTheFourReports) {
  const struct {
    platform::ErrorKind kind;
    bool at_lookup;
    const char* report;
  } cases[] = {
      {platform::ErrorKind::drive_not_ready, true, "Drive not ready"},
      {platform::ErrorKind::disk_error, true, "Disk error"},
      {platform::ErrorKind::file_not_found, false, "quillon file not found"},
      {platform::ErrorKind::general, false, "General error"},
  };
  for (const auto& c : cases) {
    ToyModule t;
    DrillHarness run(std::move(t.module));
    (c.at_lookup ? run.fake.handover.lookup_error : run.fake.handover.start_error) = c.kind;
    run.keys().escape().escape();
    run.run();
    const std::string report = c.report;
    EXPECT_EQ(run.at(23, 15 - static_cast<int>(report.size()) / 2, static_cast<int>(report.size())), report);
    const std::string details = c.at_lookup ? "look-up failed" : "start failed";
    EXPECT_EQ(run.fake.error_log.entries, (std::vector<Entry>{{report, details}}));
  }
}

// The report keeps its wording; the log says what it was.
TEST_F(TopicMenu, AnErrorInsideATopicEndsItAtTheMenuWithTheReportAndItsDetailsLogged) {
  // Exception pointers let errors of different types share one table, and rethrowing keeps the
  // type, which the log names. A SuiteError differs: its kind selects the report and its message
  // is logged without a type name.
  const struct {
    std::exception_ptr error;
    Entry logged;
  } cases[] = {
      {std::make_exception_ptr(std::runtime_error("arithmetic")), {"General error", "std::runtime_error: arithmetic"}},
      {std::make_exception_ptr(std::bad_alloc()), {"General error", "std::bad_alloc: std::bad_alloc"}},
      {std::make_exception_ptr(std::out_of_range("vector::at")), {"General error", "std::out_of_range: vector::at"}},
      {std::make_exception_ptr(platform::SuiteError(platform::ErrorKind::disk_error, "read /x: Input/output error")),
       {"Disk error", "read /x: Input/output error"}},
  };
  for (const auto& c : cases) {
    ToyModule t;
    t.choices->draw = [&](drillkit::TopicContext&) -> drillkit::Question { std::rethrow_exception(c.error); };
    DrillHarness run(std::move(t.module));
    const std::string& report = c.logged.report;
    run.keys().enter().check([&](const Screen& s) {
      EXPECT_EQ(at(s, 23, 15 - static_cast<int>(report.size()) / 2, static_cast<int>(report.size())), report);
      EXPECT_EQ(at(s, 6, 5, 8), "Toy Menu");
      // Checked while the menu is already showing the report, which proves the order: an entry
      // written only afterwards would be missing here.
      EXPECT_EQ(run.fake.error_log.entries, std::vector<Entry>{c.logged}) << "logged before it is shown";
    });
    run.run();
  }
}

// 0 and 3 lie just outside the toy program's topics 1 and 2. No key is scripted, so the menu must
// come up by itself, and without a topic the generator is not seeded.
TEST_F(TopicMenu, ATopicNumberTheModuleLacksShowsTheMenu) {
  for (int topic : {0, 3, -1, 9}) {
    ToyModule t;
    DrillHarness run(std::move(t.module));
    run.block.topic_number = static_cast<std::int16_t>(topic);
    run.run();
    EXPECT_EQ(run.at(4, 9, 14), "QUILLON DRILLS") << topic;
    EXPECT_TRUE(run.random.seeds.empty()) << topic;
  }
}

// True here means only that the program ended by itself: it drew nothing and handed over to
// nobody.
TEST_F(TopicMenu, EqualTextAndBackgroundColoursEndAtOnce) {
  h.block = platform::CommonBlock{};  // no block handed over
  EXPECT_TRUE(h.run());
  EXPECT_EQ(h.fake.terminal.presents(), 0);
  EXPECT_TRUE(h.fake.handover.starts.empty());
}

// Esc in the first answer field leads to the final score even with no answer given. Leaving from
// there gives 8, where Esc on the menu gives 7.
TEST_F(TopicMenu, F10OnTheFinalScoreHandsOverWithExitCode8) {
  h.random.script({{4, 3}});
  h.keys().enter().escape().fkey(10);
  ASSERT_TRUE(h.run());
  ASSERT_EQ(h.fake.handover.starts.size(), 1u);
  EXPECT_EQ(h.fake.handover.starts[0].block.exit_code, 8);
  EXPECT_EQ(choices.starts, 1);
}

// The screen is looked at after the hand-over, so it is the last one drawn: all 25 rows of 80
// columns must be blank.
TEST_F(TopicMenu, DuringTheReturnTheScreenIsBlankAndItsTextInvisible) {
  h.keys().escape().escape();
  h.run();
  const Screen& s = h.shown();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.row_text(row), std::string(80, ' '));
  EXPECT_EQ(s.foreground(), 15) << "the colours are set back before the start";
}

}  // namespace
}  // namespace testing_support
