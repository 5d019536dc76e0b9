// How the old console's colours are drawn on a curses terminal. The console
// numbers its eight colours black, blue, green, cyan, red, magenta, brown,
// light grey, and 8 to 15 are their bright versions; curses numbers them
// black, red, green, yellow, blue, magenta, cyan, white.
#pragma once

namespace platform {

struct CursesLook {
  short fg = -1;  // curses colour number; -1 on a terminal without colours
  short bg = -1;
  bool bold = false;     // a bright foreground where the terminal has only 8 colours
  bool reverse = false;  // a coloured background on a terminal without colours
  friend bool operator==(const CursesLook&, const CursesLook&) = default;
};

// The curses number of console colour 0..7.
short curses_colour(int console_colour);

// A cell's foreground (0..15) and background (0..7) on a terminal with
// `colours` colours (0 for none).
CursesLook curses_look(int fg, int bg, int colours);

}  // namespace platform
