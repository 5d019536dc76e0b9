// The settings the main menu hands to every drill program: colours, margin,
// cursor size, time limit, sounds and the countdown line.
#pragma once

#include <optional>
#include <string>

namespace quillon {

// The five colours of every screen of the suite.
struct Colors {
  int text = 15;
  int background = 1;
  int title = 14;
  int prompt = 11;
  int highlight = 12;
  friend bool operator==(const Colors&, const Colors&) = default;
};

struct Settings {
  Colors colors;
  // Every layout of the suite is about 40 columns wide and starts at this
  // column offset; 20 puts it in the middle of the 80 columns.
  int left_margin = 20;
  int cursor_scale = 1;
  int time_limit = 0;  // seconds per answer; 0: no limit
  bool sound = true;   // the answer sounds
  bool timer = true;   // the countdown line
  friend bool operator==(const Settings&, const Settings&) = default;
};

// Settings given on the command line: they hold for this run (and the drill
// programs it starts) and are not saved.
struct Overrides {
  std::optional<Colors> colors;
  std::optional<int> left_margin;
  std::optional<int> cursor_scale;
  std::optional<int> time_limit;
  std::optional<bool> sound;
  std::optional<bool> timer;
  friend bool operator==(const Overrides&, const Overrides&) = default;
};

inline constexpr int max_foreground = 15;
inline constexpr int max_background = 7;
// The drill programs print up to two columns left of the margin and up to 40
// columns right of it, so these margins keep everything on the screen.
inline constexpr int min_left_margin = 3;
inline constexpr int max_left_margin = 40;
inline constexpr int min_cursor_scale = 1;
inline constexpr int max_cursor_scale = 2;
inline constexpr int max_time_limit = 999;

// Why a value cannot be used, as a short line for the student, or nullopt
// when it can. A foreground colour equal to the background would make its
// text invisible; a drill program given equal text and background colours
// does not start at all.
std::optional<std::string> colors_problem(const Colors& colors);
std::optional<std::string> settings_problem(const Settings& settings);

// "Y" or "N", as the drill programs read the flags.
inline std::string flag_text(bool on) { return on ? "Y" : "N"; }

}  // namespace quillon
