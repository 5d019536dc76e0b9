#include "quillon/settings_screen.h"

#include <gtest/gtest.h>

#include "quillon/settings_file.h"
#include "quillon/start_block.h"
#include "tests/quillon/menu_fixture.h"

namespace quillon {
namespace {

// The main menu's key of the settings screen.
const std::string settings_screen(1, settings_key);

// The settings line of a row: its key and label from L + 5, its value from L + 25.
std::string setting(const MenuFixture& m, std::string_view label, std::string_view value) {
  // The value overwrites blanks in a full row, so the result can be compared with the whole screen
  // row and stray characters show up too.
  std::string r = m.line(5, label);
  r.replace(static_cast<std::size_t>(m.L() + 24), value.size(), value);
  return r;
}

TEST(SettingsScreen, ShowsEverySettingWithItsKey) {
  MenuFixture m;
  m.keys().type(settings_screen);
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(4), m.line(9, "QUILLON DRILLS"));
  EXPECT_EQ(m.row(6), m.line(12, "Settings"));
  EXPECT_EQ(m.row(8), setting(m, "1 Colour scheme", "Classic blue"));
  EXPECT_EQ(m.row(9), setting(m, "2 Text colour", "15 Bright white"));
  EXPECT_EQ(m.row(10), setting(m, "3 Background colour", " 1 Blue"));
  EXPECT_EQ(m.row(11), setting(m, "4 Title colour", "14 Yellow"));
  EXPECT_EQ(m.row(12), setting(m, "5 Prompt colour", "11 Light cyan"));
  EXPECT_EQ(m.row(13), setting(m, "6 Highlight colour", "12 Light red"));
  EXPECT_EQ(m.row(14), setting(m, "7 Left margin", "20"));
  EXPECT_EQ(m.row(15), setting(m, "8 Cursor size", "1"));
  EXPECT_EQ(m.row(16), setting(m, "9 Time limit", "0 (no limit)"));
  EXPECT_EQ(m.row(17), setting(m, "S Sounds", "Y"));
  EXPECT_EQ(m.row(18), setting(m, "T Timer shown", "Y"));
  EXPECT_EQ(m.row(20), m.line(4, "Type selection:"));
  EXPECT_EQ(m.row(25), m.line(27, "Esc-Menu"));
  EXPECT_EQ(m.fg_at(20, 4), 11);
  EXPECT_EQ(m.shown().cursor().col, m.L() + 20);
}

TEST(SettingsScreen, TheWidestValuesFitAtTheWidestMargin) {
  MenuFixture m;
  Settings s;
  s.left_margin = max_left_margin;
  s.colors.highlight = 13;
  ASSERT_TRUE(m.store.save_settings(s));
  m.keys().type(settings_screen).type("6");
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(13).substr(80 - 16), "13 Light magenta");
  EXPECT_EQ(m.row(20), m.line(4, "New highlight colour (0-15):"));
  EXPECT_EQ(m.shown().cursor().col, 40 + 33);
}

TEST(SettingsScreen, ChangesAreSavedAndHandedToTheNextProgram) {
  MenuFixture m;
  m.keys().type(settings_screen);
  m.keys().type("9").check([&](const platform::Screen& s) {
    EXPECT_EQ(s.row_text(20), m.line(4, "New time limit (0-999):"));
    EXPECT_EQ(s.row_text(25), m.line(27, "Esc-Cancel"));
  });
  m.keys().type("45").enter();
  m.keys().type("1");    // the next scheme: high contrast
  m.keys().type("8st");  // cursor size 2, sounds and timer off
  m.keys().type("7").type("35").enter().check([&](const platform::Screen& s) {
    EXPECT_EQ(s.row_text(16).substr(35 + 24, 10), "45 seconds");
    EXPECT_EQ(s.row_text(8).substr(35 + 24, 13), "High contrast");
    EXPECT_EQ(s.cell(1, 1).bg, 0);  // drawn in the colours chosen
    EXPECT_EQ(s.cursor().first_scan, 12);
  });
  m.keys().escape().type("3");
  EXPECT_EQ(m.run(), MainMenu::Outcome::started);
  Settings expected;
  expected.colors = Colors{15, 0, 15, 14, 14};
  expected.left_margin = 35;
  expected.cursor_scale = 2;
  expected.time_limit = 45;
  expected.sound = false;
  expected.timer = false;
  EXPECT_EQ(parse_settings(m.dir.read(settings_file_name)), expected);
  ASSERT_EQ(m.fake.handover.starts.size(), 1u);
  const platform::CommonBlock& b = m.fake.handover.starts[0].block;
  EXPECT_EQ(b.time_limit, 45);
  EXPECT_EQ(b.left_margin, 35);
  EXPECT_EQ(b.background_color, 0);
  EXPECT_EQ(b.sound_flag, "N");
  EXPECT_EQ(b.timer_flag, "N");
  EXPECT_EQ(m.fake.speaker.beeps(), 0);
}

TEST(SettingsScreen, InvalidChoicesAreRefusedWithTheBeep) {
  struct Case {
    std::string keys;  // after the item's key, before Enter
    std::string reason;
  };
  const Case cases[] = {
      {"21", "Text and background are the same"},  // text colour 1 on the blue background
      {"616", "Choose from 0 to 15"},
      {"71", "Choose from 3 to 40"},
      {"741", "Choose from 3 to 40"},
      {"38", "Choose from 0 to 7"},
      {"41", "A colour is the same as background"},
  };
  for (const Case& c : cases) {
    MenuFixture m;
    m.keys().type(settings_screen).type(c.keys).enter().check([&](const platform::Screen& s) {
      EXPECT_EQ(s.row_text(23).substr(static_cast<std::size_t>(m.L() + 14 - static_cast<int>(c.reason.size()) / 2),
                                      c.reason.size()),
                c.reason)
          << c.keys;
      EXPECT_EQ(s.cell(23, m.L() + 15).fg, 12);
    });
    m.keys().escape().escape().escape();  // the entry, the settings, the menu
    EXPECT_EQ(m.run(), MainMenu::Outcome::left);
    EXPECT_EQ(m.fake.speaker.beeps(), 1) << c.keys;
    EXPECT_FALSE(std::filesystem::exists(m.dir.quillon_dir() / settings_file_name)) << c.keys;
    EXPECT_EQ(m.session.settings, Settings{});
  }
}

TEST(SettingsScreen, KeysOutsideTheListAndTheFieldBeep) {
  MenuFixture m;
  m.keys().type(settings_screen).type("0x").enter().fkey(1);  // not a setting
  m.keys().type("7").type("abc").enter();                     // not digits; Enter on an empty field
  m.keys().type("123").check([&](const platform::Screen& s) {
    EXPECT_EQ(s.row_text(20), m.line(4, "New left margin (3-40): 12"));  // two digits at most
  });
  m.keys().key(platform::Key::backspace()).type("5").enter();
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.fake.speaker.beeps(), 9);
  EXPECT_EQ(m.row(14).substr(15 + 24, 2), "15");
}

TEST(SettingsScreen, EscCancelsTheEntryAndLeavingUnchangedSavesNothing) {
  MenuFixture m;
  m.keys().type(settings_screen).type("9").type("30").escape().escape().escape();
  EXPECT_EQ(m.run(), MainMenu::Outcome::left);
  EXPECT_EQ(m.session.settings, Settings{});
  EXPECT_FALSE(std::filesystem::exists(m.dir.quillon_dir()));
}

// Whether a settings row carries the mark of a setting made for this visit.
bool marked(const MenuFixture& m, const platform::Screen& s, int row) {
  // The star stands two columns before the setting's key, in a cell that is otherwise blank.
  return s.row_text(row)[static_cast<std::size_t>(m.L() + 2)] == '*';
}

// Sets the time limit and all five colours, and leaves margin, cursor, sounds and timer to the
// saved settings. Tests call it again for their expected values, so both sides come from the same
// overrides.
CommandLine teachers_line() {
  CommandLine line;
  line.overrides.time_limit = 5;
  line.overrides.colors = Colors{0, 7, 1, 4, 4};  // black on white
  return line;
}

TEST(SettingsScreen, ATimeLimitOfOneIsOneSecond) {
  const struct {
    int limit;
    const char* shown;
  } cases[] = {{0, "0 (no limit)"}, {1, "1 second"}, {2, "2 seconds"}};
  for (const auto& c : cases) {
    MenuFixture m;
    CommandLine line;
    line.overrides.time_limit = c.limit;
    m.keys().type(settings_screen);
    EXPECT_FALSE(m.run(line));
    EXPECT_EQ(m.row(16).substr(static_cast<std::size_t>(m.L() + 3)),
              setting(m, "9 Time limit", c.shown).substr(static_cast<std::size_t>(m.L() + 3)))
        << c.limit;
  }
}

TEST(SettingsScreen, MarksWhatTheCommandLineSetForThisVisit) {
  MenuFixture m;
  m.keys().type(settings_screen);
  EXPECT_FALSE(m.run(teachers_line()));
  EXPECT_EQ(m.row(16), setting(m, "9 Time limit", "5 seconds").replace(static_cast<std::size_t>(m.L() + 2), 1, "*"));
  for (int row = 8; row <= 18; ++row) {
    EXPECT_EQ(marked(m, m.shown(), row), row <= 13 || row == 16) << row;  // the colours and the time limit
  }
  EXPECT_EQ(m.row(22), m.line(4, "* set for this visit, not saved"));
  MenuFixture plain;
  plain.keys().type(settings_screen);
  EXPECT_FALSE(plain.run());
  for (int row = 8; row <= 18; ++row) EXPECT_FALSE(marked(plain, plain.shown(), row)) << row;
  EXPECT_EQ(plain.row(22), plain.line(0, ""));
}

// The saved settings get the student's change and nothing of the visit's;
// what the command line set still holds for the rest of the visit.
TEST(SettingsScreen, AChangeSavesOnlyThatChange) {
  struct Case {
    std::string keys;  // on the settings screen; '\r' for Enter
    void (*saved)(Settings&);
    void (*in_effect)(Settings&);    // over the visit's settings
    int unmarked_from, unmarked_to;  // the rows whose marks the change takes away
  };
  const Case cases[] = {
      {"t", [](Settings& s) { s.timer = false; }, [](Settings& s) { s.timer = false; }, 0, 0},
      {"730\r", [](Settings& s) { s.left_margin = 30; }, [](Settings& s) { s.left_margin = 30; }, 0, 0},
      {"930\r", [](Settings& s) { s.time_limit = 30; }, [](Settings& s) { s.time_limit = 30; }, 16, 16},
      {"66\r", [](Settings& s) { s.colors.highlight = 6; }, [](Settings& s) { s.colors.highlight = 6; }, 13, 13},
      {"1",
       [](Settings& s) {
         s.colors = Colors{7, 0, 15, 15, 15};
       },
       [](Settings& s) {
         s.colors = Colors{7, 0, 15, 15, 15};
       },
       8, 13},  // the scheme after the visit's
  };
  for (const Case& c : cases) {
    MenuFixture m;
    Settings saved;
    saved.cursor_scale = 2;
    ASSERT_TRUE(m.store.save_settings(saved));
    m.keys().type(settings_screen);
    for (const char k : c.keys) k == '\r' ? m.keys().enter() : m.keys().type(std::string(1, k));
    m.keys().check([&](const platform::Screen& s) {
      for (int row = 8; row <= 16; ++row) {
        if (row == 14 || row == 15) continue;  // margin, cursor: not set for the visit
        EXPECT_EQ(marked(m, s, row), row < c.unmarked_from || row > c.unmarked_to) << c.keys << " row " << row;
      }
    });
    m.keys().escape().type("3");
    EXPECT_EQ(m.run(teachers_line()), MainMenu::Outcome::started) << c.keys;
    Settings expected = saved;
    c.saved(expected);
    EXPECT_EQ(parse_settings(m.dir.read(settings_file_name)), expected) << c.keys;
    Settings in_effect = apply_overrides(saved, teachers_line().overrides);
    c.in_effect(in_effect);
    EXPECT_EQ(m.session.settings, in_effect) << c.keys;
    ASSERT_EQ(m.fake.handover.starts.size(), 1u);
    EXPECT_EQ(m.fake.handover.starts[0].block, start_block(in_effect, 1, {})) << c.keys;
  }
}

TEST(SettingsScreen, WhatAProgramHandsBackForTheVisitIsMarkedAndNotSaved) {
  MenuFixture m;
  ASSERT_TRUE(m.store.save_settings(Settings{}));
  platform::CommonBlock back = start_block(apply_overrides(Settings{}, teachers_line().overrides), 2, {});
  back.exit_code = 7;
  m.keys().type(settings_screen).check([&](const platform::Screen& s) {
    EXPECT_TRUE(marked(m, s, 16));
    EXPECT_TRUE(marked(m, s, 9));
    EXPECT_FALSE(marked(m, s, 17));
  });
  m.keys().type("s").escape();
  EXPECT_FALSE(m.run({}, back));
  Settings expected;
  expected.sound = false;
  EXPECT_EQ(parse_settings(m.dir.read(settings_file_name)), expected);
  EXPECT_EQ(m.session.settings.time_limit, 5);
}

// A colour that suits the visit's colours but not the saved ones would make
// the saved settings unreadable on the screen.
TEST(SettingsScreen, AColourThatClashesWithTheSavedColoursIsRefused) {
  MenuFixture m;
  m.keys().type(settings_screen).type("21").enter().check([&](const platform::Screen& s) {
    EXPECT_EQ(s.row_text(23), m.line(15 - 15, "Clashes with the saved colours"));
  });
  m.keys().escape().escape();
  EXPECT_FALSE(m.run(teachers_line()));
  EXPECT_EQ(m.fake.speaker.beeps(), 1);
  EXPECT_FALSE(std::filesystem::exists(m.dir.quillon_dir() / settings_file_name));
}

// A student with two terminals: the margin changed in one, the sounds in the
// other while the first still shows its settings screen. Both are kept, and
// the first takes up the other's change when it saves, under what its visit
// set apart.
TEST(SettingsScreen, ChangesMadeInTwoSessionsAreBothSaved) {
  MenuFixture first;
  MenuFixture second;
  second.store = first.store;
  first.keys().type(settings_screen).check([&](const platform::Screen&) {
    second.keys().type(settings_screen).type("s").escape();
    EXPECT_FALSE(second.run());
  });
  first.keys().type("730").enter().escape();
  EXPECT_FALSE(first.run(teachers_line()));
  Settings expected;
  expected.left_margin = 30;
  expected.sound = false;
  EXPECT_EQ(parse_settings(first.dir.read(settings_file_name)), expected);
  EXPECT_EQ(first.session.saved, expected);
  EXPECT_EQ(first.session.settings, apply_overrides(expected, teachers_line().overrides));
}

TEST(SettingsScreen, ASaveThatFailsIsReportedAndTheSettingsStillHold) {
  MenuFixture m;
  std::ofstream(m.dir.quillon_dir()) << "a file where the directory should be";
  m.keys().type(settings_screen).type("s").escape();
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(23), m.line(15 - 13, "Settings could not be saved"));
  EXPECT_FALSE(m.session.settings.sound);
}

}  // namespace
}  // namespace quillon
