/*
 * Drives the main menu through MenuFixture: a test saves settings or state, scripts keys, runs the
 * menu, then reads the screen, the recorded program starts and the state file. A run gives no
 * value when the menu is still waiting as the script runs out, so EXPECT_FALSE on a run means that
 * the menu stayed open. Checks placed in the script see the screen at that moment, before the keys
 * after them. Programs are numbered from 0 in the state and on the command line, but from 1 on the
 * menu.
 */
#include "quillon/main_menu.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "quillon/settings_file.h"
#include "quillon/start_block.h"
#include "tests/quillon/menu_fixture.h"

namespace quillon {
namespace {

using platform::CommonBlock;

TEST(MainMenu, ShowsTheProgramsInTheSuitesStyle) {
  for (const int margin : {20, 3, 40}) {
    MenuFixture m;
    Settings s;
    s.left_margin = margin;
    // Saved before the run because the session takes its settings from the store as the run
    // begins. The expected rows then follow the margin: at 20 the title starts in column 29.
    ASSERT_TRUE(m.store.save_settings(s));
    EXPECT_FALSE(m.run());
    EXPECT_EQ(m.row(4), m.line(9, "QUILLON DRILLS"));
    EXPECT_EQ(m.row(6), m.line(12, "Main Menu"));
    EXPECT_EQ(m.row(8), m.line(5, "1 Introductory Algebra"));
    EXPECT_EQ(m.row(9), m.line(5, "2 Polynomial Equations"));
    EXPECT_EQ(m.row(10), m.line(5, "3 Linear Functions"));
    EXPECT_EQ(m.row(11), m.line(5, "4 Fractions, Ratios and Proportions"));
    EXPECT_EQ(m.row(12), m.line(5, "5 Trigonometry"));
    EXPECT_EQ(m.row(13), m.line(5, "6 Geometry"));
    EXPECT_EQ(m.row(14), m.line(0, ""));
    EXPECT_EQ(m.row(15), m.line(5, "7 Settings"));
    EXPECT_EQ(m.row(16), m.line(5, "8 Results"));
    EXPECT_EQ(m.row(18), m.line(4, "Type selection number:"));
    EXPECT_EQ(m.row(23), m.line(0, ""));
    EXPECT_EQ(m.row(25), m.line(27, "Esc-Exit"));
    // The classic colours: white text, yellow titles, light cyan prompt, on blue.
    EXPECT_EQ(m.fg_at(4, 9), 14);
    EXPECT_EQ(m.fg_at(8, 5), 15);
    EXPECT_EQ(m.fg_at(18, 4), 11);
    // A corner cell outside the menu's text, so the background has to cover the whole screen.
    EXPECT_EQ(m.shown().cell(1, 1).bg, 1);
    EXPECT_EQ(m.shown().border(), 1);
    const platform::Cursor& c = m.shown().cursor();
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.row, 18);
    // The prompt's 22 characters fill columns margin + 4 to margin + 25, and two blanks follow.
    // With a margin of 20 the cursor stands in column 48.
    EXPECT_EQ(c.col, margin + 28);
    EXPECT_EQ(c.first_scan, 6);
    EXPECT_EQ(c.last_scan, 7);
  }
}

TEST(MainMenu, EachDigitStartsItsProgramWithTheSettingsAndItsRememberedTopic) {
  struct Case {
    char digit;
    std::string program;
    int remembered;  // 0: none
    int topic;
  };
  // With nothing remembered a program starts on topic 1. So does geometry-drills, because 9 is not
  // one of its topics.
  const Case cases[] = {
      {'1', "intro-drills", 0, 1},    {'2', "polynomial-drills", 3, 3}, {'3', "linear-drills", 4, 4},
      {'4', "fraction-drills", 2, 2}, {'5', "trig-drills", 0, 1},       {'6', "geometry-drills", 9, 1},
  };
  for (const Case& c : cases) {
    MenuFixture m;
    Settings s;
    s.colors = Colors{0, 7, 1, 4, 5};
    s.left_margin = 12;
    s.cursor_scale = 2;
    s.time_limit = 45;
    s.sound = false;
    s.timer = true;
    ASSERT_TRUE(m.store.save_settings(s));
    MenuState state;
    // Written straight into the array, since remember_topic would refuse the 9. Digit '6' gives
    // index 5.
    state.topic[static_cast<std::size_t>(c.digit - '1')] = c.remembered;
    ASSERT_TRUE(m.store.save_state(state));
    m.keys().type(std::string(1, c.digit));
    EXPECT_EQ(m.run(), MainMenu::Outcome::started);
    ASSERT_EQ(m.fake.handover.starts.size(), 1u) << c.digit;
    EXPECT_EQ(m.fake.handover.starts[0].program, c.program);
    // Fields not set below keep their defaults, so comparing whole blocks also catches a stray
    // exit code or reserved value.
    CommonBlock expected;
    expected.sound_flag = "N";
    expected.timer_flag = "Y";
    expected.time_limit = 45;
    expected.topic_number = static_cast<std::int16_t>(c.topic);
    expected.text_color = 0;
    expected.background_color = 7;
    expected.title_color = 1;
    expected.prompt_color = 4;
    expected.highlight_color = 5;
    expected.cursor_scale = 2;
    expected.left_margin = 12;
    EXPECT_EQ(m.fake.handover.starts[0].block, expected) << c.digit;
    // Remembered, so that the next run knows which program handed back.
    EXPECT_EQ(m.store.load_state().started, c.digit - '1');
  }
}

// A student with two terminals: the topic one session's drill program hands
// back is remembered, and the other session, started before, keeps it when
// it starts a program of its own.
TEST(MainMenu, ATopicRememberedByAnotherSessionIsKept) {
  MenuFixture first;
  MenuFixture second;
  // Both sessions now use the first fixture's directory; the second one's own directory plays no
  // part.
  second.store = first.store;
  MenuState trig_started;
  trig_started.started = 4;
  ASSERT_TRUE(first.store.save_state(trig_started));
  // This runs inside the first session, after it has loaded its state and before it receives the
  // "1". The other session's save thus falls between the first one's load and its save.
  first.keys().check([&](const platform::Screen&) {
    CommonBlock back = start_block(Settings{}, 2, {});
    back.exit_code = 7;
    // The second session has no keys, so it takes in the returned block, shows its menu and stops
    // at the first wait.
    EXPECT_FALSE(second.run({}, back));
  });
  first.keys().type("1");
  EXPECT_EQ(first.run(), MainMenu::Outcome::started);
  MenuState expected;
  expected.remember_topic(4, 2);
  // The first session's own start replaces the 4 recorded earlier, while topic 2 for program 4
  // must survive.
  expected.started = 0;
  EXPECT_EQ(first.store.load_state(), expected);
}

TEST(MainMenu, AMissingProgramIsReportedOnceOnTheMenu) {
  MenuFixture m;
  m.fake.handover.files.erase("geometry-drills");
  m.keys().type("6").check([&](const platform::Screen& s) {
    // The report is centred on column L + 15; its 30 characters therefore start at L itself.
    EXPECT_EQ(s.row_text(23), m.line(0, "geometry-drills file not found"));
    EXPECT_EQ(s.cell(23, m.L()).fg, 12);
    EXPECT_EQ(s.row_text(8), m.line(5, "1 Introductory Algebra"));
  });
  m.keys().type("0");  // refused: the report is gone from the menu drawn next
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(23), m.line(0, ""));
  EXPECT_TRUE(m.fake.handover.starts.empty());
  // A single look-up shows that redrawing the menu does not try the program again.
  EXPECT_EQ(m.fake.handover.lookups, std::vector<std::string>{"geometry-drills"});
  EXPECT_FALSE(m.store.load_state().started);
}

TEST(MainMenu, AFailedStartIsReportedByItsKindWithItsDetailsLogged) {
  struct Case {
    std::optional<platform::ErrorKind> lookup_error;
    std::optional<platform::ErrorKind> start_error;
    std::exception_ptr start_exception;
    std::string report;
    std::string details;
  };
  // A failure can come from the look-up, from the start, or as an exception. One that concerns the
  // program names it, while a disk or drive error is reported by itself. An exception is logged as
  // its type and its message, which for bad_alloc are the same words.
  const Case cases[] = {
      {std::nullopt, platform::ErrorKind::file_not_found, {}, "intro-drills file not found", "start failed"},
      {std::nullopt, platform::ErrorKind::general, {}, "intro-drills did not start", "start failed"},
      {std::nullopt, platform::ErrorKind::disk_error, {}, "Disk error", "start failed"},
      {platform::ErrorKind::drive_not_ready, std::nullopt, {}, "Drive not ready", "look-up failed"},
      {std::nullopt, std::nullopt, std::make_exception_ptr(std::bad_alloc()), "intro-drills did not start",
       "std::bad_alloc: std::bad_alloc"},
      {std::nullopt, std::nullopt, std::make_exception_ptr(std::logic_error("no block")), "intro-drills did not start",
       "std::logic_error: no block"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.details);
    MenuFixture m;
    m.fake.handover.lookup_error = c.lookup_error;
    m.fake.handover.start_error = c.start_error;
    m.fake.handover.start_exception = c.start_exception;
    m.keys().type("1");
    EXPECT_FALSE(m.run());
    // Undoes the centring, less 1 because string positions count from 0. "Disk error" has 10
    // characters, so with L = 20 it starts in column 30, at position 29.
    const std::string report = m.row(23).substr(
        static_cast<std::size_t>(m.L() + 15 - static_cast<int>(c.report.size()) / 2 - 1), c.report.size());
    EXPECT_EQ(report, c.report);
    EXPECT_EQ(m.row(8), m.line(5, "1 Introductory Algebra"));
    // A program that did not start must not stay recorded, or the next run would take it for the
    // one handing back.
    EXPECT_FALSE(m.store.load_state().started);
    EXPECT_EQ(m.fake.error_log.entries, (std::vector<platform::FakeErrorLog::Entry>{{c.report, c.details}}));
  }
}

TEST(MainMenu, RefusedKeysBeepAndStartNothing) {
  MenuFixture m;
  // Eight keys, one beep each: four characters, Enter, two function keys and the up arrow. 7 and 8
  // are left out because they are selections on this menu.
  m.keys().type("09a ").enter().fkey(1).fkey(10).key(platform::Key::extended(platform::scan::up));
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.fake.speaker.beeps(), 8);
  for (const auto& sound : m.fake.speaker.sounds) EXPECT_EQ(sound.tone, (platform::Tone{400, 1}));
  EXPECT_TRUE(m.fake.handover.starts.empty());
  EXPECT_EQ(m.row(4), m.line(9, "QUILLON DRILLS"));
}

TEST(MainMenu, EscLeavesTheSuite) {
  MenuFixture m;
  m.keys().escape();
  EXPECT_EQ(m.run(), MainMenu::Outcome::left);
  EXPECT_TRUE(m.fake.handover.starts.empty());
  EXPECT_EQ(m.fake.speaker.beeps(), 0);
}

TEST(MainMenu, ModuleOnTheCommandLineStartsAtOnceOnItsTopic) {
  MenuFixture m;
  CommandLine line;
  line.program = 2;
  line.topic = 3;
  line.overrides.time_limit = 20;
  // No keys are scripted, so the run can end with a start only if the menu does not wait for one.
  EXPECT_EQ(m.run(line), MainMenu::Outcome::started);
  ASSERT_EQ(m.fake.handover.starts.size(), 1u);
  EXPECT_EQ(m.fake.handover.starts[0].program, "linear-drills");
  EXPECT_EQ(m.fake.handover.starts[0].block.topic_number, 3);
  EXPECT_EQ(m.fake.handover.starts[0].block.time_limit, 20);
  // Only the time limit was overridden; the margin is the default, as no settings file exists.
  EXPECT_EQ(m.fake.handover.starts[0].block.left_margin, 20);
  EXPECT_EQ(m.row(4), std::string(80, ' '));  // a blank screen until the program draws its own
  EXPECT_FALSE(m.shown().cursor().visible);
  EXPECT_FALSE(std::filesystem::exists(m.dir.quillon_dir() / settings_file_name));  // not saved
}

TEST(MainMenu, ModuleOnTheCommandLineThatIsMissingShowsTheMenuWithTheReport) {
  MenuFixture m;
  m.fake.handover.files.erase("trig-drills");
  CommandLine line;
  line.program = 4;
  // The failed start does not end the run: the menu is drawn and waits for a key, which the empty
  // script turns into no outcome.
  EXPECT_FALSE(m.run(line));
  EXPECT_EQ(m.row(23), m.line(2, "trig-drills file not found"));  // 26 characters: L + 15 - 13
  EXPECT_EQ(m.row(12), m.line(5, "5 Trigonometry"));
}

TEST(MainMenu, AResultTheDrillProgramCouldNotSaveIsToldOnce) {
  MenuFixture m;
  m.results_lost = true;
  m.keys().check([&](const platform::Screen& s) {
    // The notice has 26 characters, so centring puts it at L + 15 - 13, which is L + 2.
    EXPECT_EQ(s.row_text(23), m.line(2, "Results could not be saved"));
    EXPECT_EQ(s.cell(23, m.L() + 2).fg, 12);
  });
  m.keys().type("0");  // refused: the menu drawn next has no notice
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(23), m.line(0, ""));
}

TEST(MainMenu, AProgramHandingBackShowsTheMenuAndItsTopicIsRemembered) {
  // Both codes must lead to the same result: the menu appears with no report on row 23.
  for (const std::int16_t exit_code : {7, 8}) {
    MenuFixture m;
    MenuState state;
    state.started = 4;  // trig-drills was started
    ASSERT_TRUE(m.store.save_state(state));
    // No settings are saved in this test, so the values in the next start can come only from this
    // block. The reserved fields are filled to show that they are passed on untouched.
    CommonBlock back;
    back.sound_flag = "Y";
    back.timer_flag = "N";
    back.reserved3 = "kept";
    back.reserved4 = "as is";
    back.reserved6 = -3;
    back.time_limit = 30;  // given for that visit on the command line
    back.exit_code = exit_code;
    back.topic_number = 2;
    back.text_color = 15;
    back.background_color = 0;
    back.title_color = 15;
    back.prompt_color = 14;
    back.highlight_color = 14;
    back.cursor_scale = 1;
    back.left_margin = 10;
    m.keys().check([&](const platform::Screen& s) {
      EXPECT_EQ(s.row_text(4), m.line(9, "QUILLON DRILLS"));
      EXPECT_EQ(s.row_text(12), m.line(5, "5 Trigonometry"));
      EXPECT_EQ(s.row_text(23), m.line(0, ""));
    });
    m.keys().type("5");
    EXPECT_EQ(m.run(CommandLine{}, back), MainMenu::Outcome::started);
    ASSERT_EQ(m.fake.handover.starts.size(), 1u);
    // Everything goes back as it came except the exit code, which is cleared. The topic stays 2
    // because it was remembered for program 4 on the way in, and the "5" starts that same program.
    CommonBlock expected = back;
    expected.exit_code = 0;
    EXPECT_EQ(m.fake.handover.starts[0].block, expected) << exit_code;
    EXPECT_EQ(m.store.load_state().topic_for(4), 2);
  }
}

}  // namespace
}  // namespace quillon
