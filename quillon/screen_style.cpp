/*
 * Draws the suite's common look on a Screen. Text goes through print, which adds the left margin
 * and leaves the text colour set.
 */
#include "quillon/screen_style.h"

#include <algorithm>
#include <string>

namespace quillon {

void ScreenStyle::blank() {
  screen_.set_colors(s_.colors.text, s_.colors.background);
  screen_.set_border(s_.colors.background);
  screen_.clear();
  screen_.show_cursor(false);
}

void ScreenStyle::begin(std::string_view heading) {
  blank();
  print(4, 9, "QUILLON DRILLS", s_.colors.title);
  print(6, 16 - static_cast<int>(heading.size()) / 2, heading, s_.colors.title);
}

void ScreenStyle::print(int row, int col, std::string_view text, int colour) {
  screen_.set_foreground(colour);
  screen_.locate(row, s_.left_margin + col);
  screen_.print(text);
  screen_.set_foreground(s_.colors.text);
}

void ScreenStyle::report(std::string_view text) {
  // Centred under the layout, but never past either edge of the screen.
  const int width = static_cast<int>(text.size());
  // With margin 20 the middle is column 35: 20 characters start at 25, while a start left of
  // column 1 is moved to 1. The inner max keeps the upper bound from dropping below the lower one,
  // which clamp does not allow.
  const int first = std::clamp(s_.left_margin + 15 - width / 2, 1, std::max(1, platform::screen_cols + 1 - width));
  print(report_row, first - s_.left_margin, text, s_.colors.highlight);
}

void ScreenStyle::place_cursor(int row, int col) {
  const int k = s_.cursor_scale;
  screen_.set_cursor_shape(6 * k, 6 * k + 1);
  screen_.locate(row, s_.left_margin + col);
  screen_.show_cursor(true);
}

}  // namespace quillon
