/*
 * Checks settings against their ranges and returns the first problem found, colours before the
 * rest. Foregrounds may equal one another; only a match with the background is refused.
 */
#include "quillon/settings.h"

namespace quillon {

namespace {

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<std::string> colors_problem(const Colors& c) {
  for (int fg : {c.text, c.title, c.prompt, c.highlight}) {
    if (!within(fg, 0, max_foreground)) return "Colours run from 0 to 15";
  }
  if (!within(c.background, 0, max_background)) return "Backgrounds run from 0 to 7";
  // Tested apart from the other foregrounds to give its own message: text 1 on background 1 stops
  // here, title 1 on background 1 in the loop below.
  if (c.text == c.background) return "Text and background are the same";
  for (int fg : {c.title, c.prompt, c.highlight}) {
    if (fg == c.background) return "A colour is the same as background";
  }
  return std::nullopt;
}

std::optional<std::string> settings_problem(const Settings& s) {
  if (auto problem = colors_problem(s.colors)) return problem;
  if (!within(s.left_margin, min_left_margin, max_left_margin)) return "Margins run from 3 to 40";
  if (!within(s.cursor_scale, min_cursor_scale, max_cursor_scale)) return "Cursor sizes are 1 and 2";
  if (!within(s.time_limit, 0, max_time_limit)) return "Time limits run from 0 to 999";
  return std::nullopt;
}

}  // namespace quillon
