#include "quillon/settings_screen.h"

#include <gtest/gtest.h>

#include "quillon/settings_file.h"
#include "tests/quillon/menu_fixture.h"

namespace quillon {
namespace {

// The settings line of a row: its key and label from L + 5, its value from L + 25.
std::string setting(const MenuFixture& m, std::string_view label, std::string_view value) {
  std::string r = m.line(5, label);
  r.replace(static_cast<std::size_t>(m.L() + 24), value.size(), value);
  return r;
}

TEST(SettingsScreen, ShowsEverySettingWithItsKey) {
  MenuFixture m;
  m.keys().type("7");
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
  m.keys().type("7").type("6");
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(13).substr(80 - 16), "13 Light magenta");
  EXPECT_EQ(m.row(20), m.line(4, "New highlight colour (0-15):"));
  EXPECT_EQ(m.shown().cursor().col, 40 + 33);
}

TEST(SettingsScreen, ChangesAreSavedAndHandedToTheNextProgram) {
  MenuFixture m;
  m.keys().type("7");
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
    m.keys().type("7").type(c.keys).enter().check([&](const platform::Screen& s) {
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
  m.keys().type("7").type("0x").enter().fkey(1);  // not a setting
  m.keys().type("7").type("abc").enter();         // not digits; Enter on an empty field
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
  m.keys().type("7").type("9").type("30").escape().escape().escape();
  EXPECT_EQ(m.run(), MainMenu::Outcome::left);
  EXPECT_EQ(m.session.settings, Settings{});
  EXPECT_FALSE(std::filesystem::exists(m.dir.quillon_dir()));
}

TEST(SettingsScreen, ASaveThatFailsIsReportedAndTheSettingsStillHold) {
  MenuFixture m;
  std::ofstream(m.dir.quillon_dir()) << "a file where the directory should be";
  m.keys().type("7").type("s").escape();
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(23), m.line(15 - 13, "Settings could not be saved"));
  EXPECT_FALSE(m.session.settings.sound);
}

}  // namespace
}  // namespace quillon
