// The settings' table drives the command line, the settings file and the
// settings screen alike: a value given by its option at either limit is the
// value in effect, is written under its file key and read back, and one past
// a limit is refused with the limits of the table.
#include "quillon/setting_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "quillon/command_line.h"
#include "quillon/settings_file.h"

namespace {

using quillon::Settings;
using quillon::SettingSpec;

// The setting's value in `s`, numbers and flags alike.
int value_of(const SettingSpec& entry, Settings s) { return entry.number ? entry.number(s) : s.*entry.flag ? 1 : 0; }

std::string option_text(const SettingSpec& entry, int value) {
  if (entry.number) return std::to_string(value);
  return value ? "Y" : "N";
}

TEST(SettingTable, AnOptionsValueIsInEffectAndSavedUnderItsKey) {
  for (const SettingSpec& entry : quillon::setting_table()) {
    if (entry.option.empty()) continue;
    for (const int value : {entry.low, entry.high}) {
      SCOPED_TRACE(std::string(entry.option) + " " + option_text(entry, value));
      const std::string text = option_text(entry, value);
      const quillon::ParsedCommandLine parsed = quillon::parse_command_line({entry.option, text});
      ASSERT_TRUE(parsed.line) << parsed.error;
      // Away from the default, so that a setting taken into the wrong place shows.
      Settings start;
      if (entry.number) {
        entry.number(start) = value == entry.low ? entry.high : entry.low;
      } else {
        start.*entry.flag = value == 0;
      }
      const Settings in_effect = quillon::apply_overrides(start, parsed.line->overrides);
      EXPECT_EQ(value_of(entry, in_effect), value);
      Settings others = in_effect;
      quillon::copy_setting(entry, start, others);
      EXPECT_EQ(others, start) << "the option changed another setting";
      const std::string file = quillon::format_settings(in_effect);
      EXPECT_NE(file.find(std::string(entry.file_key) + "=" + option_text(entry, value) + "\n"), std::string::npos)
          << file;
      const std::optional<Settings> read = quillon::parse_settings(file);
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, in_effect);
    }
  }
}

TEST(SettingTable, ANumberPastItsLimitsIsRefusedOnTheCommandLineAndInTheFile) {
  for (const SettingSpec& entry : quillon::setting_table()) {
    if (!entry.number) continue;
    for (const int value : {entry.low - 1, entry.high + 1}) {
      if (value < 0) continue;
      SCOPED_TRACE(std::string(entry.file_key) + "=" + std::to_string(value));
      if (!entry.option.empty()) {
        const quillon::ParsedCommandLine parsed = quillon::parse_command_line({entry.option, std::to_string(value)});
        EXPECT_FALSE(parsed.line);
        EXPECT_EQ(parsed.error, std::string(entry.option) + " takes " + std::to_string(entry.low) + " to " +
                                    std::to_string(entry.high) + ", not '" + std::to_string(value) + "'");
      }
      const std::optional<Settings> read =
          quillon::parse_settings(std::string(entry.file_key) + "=" + std::to_string(value) + "\n");
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, Settings{});
    }
  }
}

TEST(SettingTable, KeysOptionsAndScreenKeysAreEachUsedOnce) {
  std::set<std::string_view> keys;
  std::set<std::string_view> options;
  std::set<char> screen_keys{'1'};  // the colour scheme's line
  for (const SettingSpec& entry : quillon::setting_table()) {
    EXPECT_TRUE(keys.insert(entry.file_key).second) << entry.file_key;
    EXPECT_TRUE(screen_keys.insert(entry.screen_key).second) << entry.screen_key;
    if (entry.option.empty()) continue;
    EXPECT_TRUE(options.insert(entry.option).second) << entry.option;
    EXPECT_NE(quillon::usage_text().find("\n  " + std::string(entry.option) + " "), std::string::npos) << entry.option;
  }
}

}  // namespace
