#include "quillon/settings_file.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

const std::string good =
    "version=1\n"
    "text_color=0\nbackground_color=7\ntitle_color=1\nprompt_color=4\nhighlight_color=12\n"
    "left_margin=3\ncursor_scale=2\ntime_limit=45\nsound_flag=N\ntimer_flag=Y\n";

Settings good_settings() {
  Settings s;
  s.colors = Colors{0, 7, 1, 4, 12};
  s.left_margin = 3;
  s.cursor_scale = 2;
  s.time_limit = 45;
  s.sound = false;
  s.timer = true;
  return s;
}

TEST(SettingsFile, ReadsEveryField) { EXPECT_EQ(parse_settings(good), good_settings()); }

TEST(SettingsFile, WrittenSettingsReadBackTheSame) {
  EXPECT_EQ(parse_settings(format_settings(good_settings())), good_settings());
  EXPECT_EQ(parse_settings(format_settings(Settings{})), Settings{});
}

TEST(SettingsFile, CommentsBlankLinesAndWindowsLineEndsAreFine) {
  std::string text = "# by hand\n\n";
  for (char c : good) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(parse_settings(text), good_settings());
}

std::string replaced(const std::string& line, const std::string& by) {
  std::string text = good;
  const std::size_t at = text.find(line);
  return text.replace(at, line.size(), by);
}

// A hand edit, an older or a newer release: every key is read on its own,
// and only a key whose value cannot be used takes its default.
TEST(SettingsFile, EachKeyIsReadOnItsOwn) {
  struct Case {
    std::string text;
    void (*expect)(Settings&);  // what differs from good_settings()
  };
  const auto same = [](Settings&) {};
  const Case cases[] = {
      {replaced("version=1", "version=2"), same},
      {replaced("version=1\n", ""), same},
      {replaced("timer_flag=Y", "timer_flag=Y\nprogram=/bin/sh\ncolour_depth=256"), same},
      {replaced("version=1", "a line by hand"), same},
      {replaced("left_margin=3", " left_margin = 3 "), same},
      {replaced("left_margin=3\n", ""), [](Settings& s) { s.left_margin = 20; }},
      {replaced("left_margin=3", "left_margin=3\nleft_margin=4"), [](Settings& s) { s.left_margin = 4; }},
      {replaced("left_margin=3", "left_margin=2"), [](Settings& s) { s.left_margin = 20; }},
      {replaced("left_margin=3", "left_margin=41"), [](Settings& s) { s.left_margin = 20; }},
      {replaced("left_margin=3", "left_margin=-3"), [](Settings& s) { s.left_margin = 20; }},
      {replaced("left_margin=3", "left_margin"), [](Settings& s) { s.left_margin = 20; }},
      {replaced("cursor_scale=2", "cursor_scale=3"), [](Settings& s) { s.cursor_scale = 1; }},
      {replaced("time_limit=45", "time_limit=1000"), [](Settings& s) { s.time_limit = 0; }},
      {replaced("time_limit=45", "time_limit=99999999999"), [](Settings& s) { s.time_limit = 0; }},
      {replaced("sound_flag=N", "sound_flag=y"), [](Settings& s) { s.sound = true; }},
      {replaced("timer_flag=Y", "timer_flag="), [](Settings& s) { s.timer = true; }},
      {replaced("text_color=0", "text_color=16"), [](Settings& s) { s.colors.text = 15; }},
      // Text on a background of its own colour, a title nobody could read.
      {replaced("text_color=0", "text_color=7"), [](Settings& s) { s.colors.text = 15; }},
      {replaced("title_color=1", "title_color=7"), [](Settings& s) { s.colors.title = 14; }},
      // The default background is blue, which the title colour cannot be then.
      {replaced("background_color=7", "background_color=8"),
       [](Settings& s) {
         s.colors = Colors{0, 1, 14, 4, 12};
       }},
      {"", [](Settings& s) { s = Settings{}; }},
      {"garbage", [](Settings& s) { s = Settings{}; }},
  };
  for (const Case& c : cases) {
    Settings expected = good_settings();
    c.expect(expected);
    EXPECT_EQ(parse_settings(c.text), expected) << c.text;
  }
}

TEST(SettingsFile, OnlyWhatIsNotTextIsRefused) {
  for (const std::string& text : {std::string("\x01\x02\xff\xfe"), good + std::string(1, '\0'), "\x1b[2J" + good}) {
    EXPECT_FALSE(parse_settings(text)) << text;
  }
  EXPECT_EQ(parse_settings("# f\xc3\xbcr Anna\n" + good), good_settings());  // letters of any language
}

// Writing over a file keeps what it does not know (a newer release's keys,
// comments, lines by hand) and changes the known values where they stand.
TEST(SettingsFile, WritingOverATextKeepsWhatItDoesNotKnow) {
  const std::string before =
      "# for the projector\nversion=2\ntime_limit=45\ncolour_depth=256\nleft_margin 4\nsound_flag=N\n";
  Settings s = Settings{};
  s.time_limit = 30;
  EXPECT_EQ(format_settings(s, before),
            "# for the projector\nversion=2\ntime_limit=30\ncolour_depth=256\nleft_margin 4\nsound_flag=Y\n"
            "text_color=15\nbackground_color=1\ntitle_color=14\nprompt_color=11\nhighlight_color=12\n"
            "left_margin=20\ncursor_scale=1\ntimer_flag=Y\n");
  EXPECT_EQ(format_settings(s, "time_limit=1\r\ntime_limit=2").substr(0, 39),
            "time_limit=30\r\ntime_limit=30\nversion=1\n");
  EXPECT_EQ(format_settings(s, ""), format_settings(s));
}

}  // namespace
}  // namespace quillon
