/*
 * Maps a cell's colours through one table, then fits brightness and background to what the
 * terminal's colour count allows.
 */
#include "platform/real/terminal/console_colours.h"

#include <array>

namespace platform {

short curses_colour(int console_colour) {
  // Red and blue change places, and so do cyan and brown/yellow.
  static constexpr std::array<short, 8> order = {0, 4, 2, 6, 1, 5, 3, 7};
  // The mask drops the bright bit: 12, bright red, gives order[4] = 1, and curses_look adds the
  // brightness back.
  return order[static_cast<unsigned>(console_colour) & 7];
}

CursesLook curses_look(int fg, int bg, int colours) {
  const bool bright = (fg & 8) != 0;
  CursesLook look;
  if (colours >= 16) {
    look.fg = static_cast<short>(curses_colour(fg) + (bright ? 8 : 0));
    look.bg = curses_colour(bg);
  } else if (colours >= 8) {
    look.fg = curses_colour(fg);
    look.bg = curses_colour(bg);
    look.bold = bright;
  } else {
    look.bold = bright;
    look.reverse = (bg & 7) != 0;
  }
  return look;
}

}  // namespace platform
