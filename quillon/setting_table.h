// Every setting of the suite once, with all that is said of it: its key in
// the settings file, its line on the settings screen, its limits, and its
// option on the command line with the option's help. The settings file, the
// settings screen and the command line are made from this table; the
// defaults are those of `Settings`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "quillon/settings.h"

namespace quillon {

struct SettingSpec {
  enum class Kind { number, flag };
  // How the settings screen shows the value and takes a new one.
  enum class Shown {
    colour,   // " 1 Blue", a number typed
    number,   // "20", a number typed
    steps,    // "1", the line's key steps from low to high and round
    seconds,  // "0 (no limit)", "1 second", "30 seconds", a number typed
    flag,     // "Y" or "N", the line's key turns it over
  };

  std::string_view file_key;  // "left_margin"
  char screen_key;            // its line on the settings screen: '7'
  std::string_view label;     // "Left margin"
  Shown shown;
  int low = 0;  // a number's limits
  int high = 0;
  // Where the value is: a number or a flag.
  int& (*number)(Settings&) = nullptr;
  bool Settings::*flag = nullptr;
  // Its option for this run only (none for a colour: --colors takes the
  // five), the option's argument and help ("{low}" and "{high}" stand for
  // the limits), and its place among the options in the help.
  std::string_view option = {};
  std::string_view argument = {};
  std::string_view help = {};
  int help_place = 0;
  std::optional<int> Overrides::*number_override = nullptr;
  std::optional<bool> Overrides::*flag_override = nullptr;

  Kind kind() const { return number ? Kind::number : Kind::flag; }
};

// In the order of the settings file and of the settings screen.
std::span<const SettingSpec> setting_table();

// The setting with the command-line option `option`, or none.
const SettingSpec* setting_for_option(std::string_view option);

// The options' help lines, in their places: "  --margin N           left
// margin of the screens, 3 to 40\n".
std::string setting_options_help();

// One setting's value copied from `from` to `to`.
void copy_setting(const SettingSpec& entry, const Settings& from, Settings& to);

}  // namespace quillon
