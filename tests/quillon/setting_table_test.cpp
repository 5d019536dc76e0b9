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
int value_of(const SettingSpec& spec, Settings s) { return spec.number ? spec.number(s) : s.*spec.flag ? 1 : 0; }

std::string option_text(const SettingSpec& spec, int value) {
  if (spec.number) return std::to_string(value);
  return value ? "Y" : "N";
}

TEST(SettingTable, AnOptionsValueIsInEffectAndSavedUnderItsKey) {
  for (const SettingSpec& spec : quillon::setting_table()) {
    if (spec.option.empty()) continue;
    for (const int value : {spec.low, spec.high}) {
      SCOPED_TRACE(std::string(spec.option) + " " + option_text(spec, value));
      const std::string text = option_text(spec, value);
      const quillon::ParsedCommandLine parsed = quillon::parse_command_line({spec.option, text});
      ASSERT_TRUE(parsed.line) << parsed.error;
      // Away from the default, so that a setting taken into the wrong place shows.
      Settings start;
      if (spec.number) {
        spec.number(start) = value == spec.low ? spec.high : spec.low;
      } else {
        start.*spec.flag = value == 0;
      }
      const Settings in_effect = quillon::apply_overrides(start, parsed.line->overrides);
      EXPECT_EQ(value_of(spec, in_effect), value);
      Settings others = in_effect;
      quillon::copy_setting(spec, start, others);
      EXPECT_EQ(others, start) << "the option changed another setting";
      const std::string file = quillon::format_settings(in_effect);
      EXPECT_NE(file.find(std::string(spec.file_key) + "=" + option_text(spec, value) + "\n"), std::string::npos)
          << file;
      const std::optional<Settings> read = quillon::parse_settings(file);
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, in_effect);
    }
  }
}

TEST(SettingTable, ANumberPastItsLimitsIsRefusedOnTheCommandLineAndInTheFile) {
  for (const SettingSpec& spec : quillon::setting_table()) {
    if (!spec.number) continue;
    for (const int value : {spec.low - 1, spec.high + 1}) {
      if (value < 0) continue;
      SCOPED_TRACE(std::string(spec.file_key) + "=" + std::to_string(value));
      if (!spec.option.empty()) {
        const quillon::ParsedCommandLine parsed = quillon::parse_command_line({spec.option, std::to_string(value)});
        EXPECT_FALSE(parsed.line);
        EXPECT_EQ(parsed.error, std::string(spec.option) + " takes " + std::to_string(spec.low) + " to " +
                                    std::to_string(spec.high) + ", not '" + std::to_string(value) + "'");
      }
      const std::optional<Settings> read =
          quillon::parse_settings(std::string(spec.file_key) + "=" + std::to_string(value) + "\n");
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, Settings{});
    }
  }
}

TEST(SettingTable, KeysOptionsAndScreenKeysAreEachUsedOnce) {
  std::set<std::string_view> keys;
  std::set<std::string_view> options;
  std::set<char> screen_keys{'1'};  // the colour scheme's line
  for (const SettingSpec& spec : quillon::setting_table()) {
    EXPECT_TRUE(keys.insert(spec.file_key).second) << spec.file_key;
    EXPECT_TRUE(screen_keys.insert(spec.screen_key).second) << spec.screen_key;
    if (spec.option.empty()) continue;
    EXPECT_TRUE(options.insert(spec.option).second) << spec.option;
    EXPECT_NE(quillon::usage_text().find("\n  " + std::string(spec.option) + " "), std::string::npos) << spec.option;
  }
}

}  // namespace
