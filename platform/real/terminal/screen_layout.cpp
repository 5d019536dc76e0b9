#include "platform/real/terminal/screen_layout.h"

#include "platform/screen.h"

namespace platform {

ScreenLayout layout_for(int terminal_rows, int terminal_cols) {
  ScreenLayout layout;
  if (terminal_cols < screen_cols || terminal_rows < screen_rows - 1) return layout;
  layout.fits = true;
  layout.left = (terminal_cols - screen_cols) / 2;
  if (terminal_rows == screen_rows - 1) {
    // One row short: row 24 gives way, so that the key labels of row 25
    // keep the bottom line.
    layout.without_row_24 = true;
  } else {
    layout.top = (terminal_rows - screen_rows) / 2;
  }
  return layout;
}

int ScreenLayout::terminal_row(int row) const {
  if (!fits || row < 1 || row > screen_rows) return -1;
  if (!without_row_24) return top + row - 1;
  if (row == 24) return -1;
  return row == 25 ? 23 : row - 1;
}

}  // namespace platform
