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

TEST(SettingsFile, DamagedTextIsRefused) {
  const std::string cases[] = {
      "",
      "garbage",
      replaced("version=1", "version=2"),
      replaced("version=1\n", ""),
      replaced("left_margin=3\n", ""),
      replaced("left_margin=3", "left_margin=3\nleft_margin=4"),
      replaced("left_margin=3", "left_margin=2"),
      replaced("left_margin=3", "left_margin=41"),
      replaced("left_margin=3", "left_margin= 3"),
      replaced("left_margin=3", "left_margin=-3"),
      replaced("left_margin=3", "left_margin"),
      replaced("cursor_scale=2", "cursor_scale=3"),
      replaced("time_limit=45", "time_limit=1000"),
      replaced("time_limit=45", "time_limit=99999999999"),
      replaced("sound_flag=N", "sound_flag=y"),
      replaced("timer_flag=Y", "timer_flag="),
      replaced("text_color=0", "text_color=16"),
      replaced("background_color=7", "background_color=8"),
      replaced("text_color=0", "text_color=7"),    // text on a background of its own colour
      replaced("title_color=1", "title_color=7"),  // a title nobody could read
      replaced("timer_flag=Y", "timer_flag=Y\nprogram=/bin/sh"),
      "\x01\x02\xff\xfe",
  };
  for (const std::string& text : cases) EXPECT_FALSE(parse_settings(text)) << text;
}

}  // namespace
}  // namespace quillon
