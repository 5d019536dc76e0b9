// Where the 80 x 25 screen stands on a terminal of a given size: centred on a
// larger one, the surround in the border colour; on one of 24 rows without
// its row 24; on a smaller one not at all.
#pragma once

namespace platform {

struct ScreenLayout {
  bool fits = false;
  int top = 0;   // terminal row (from 0) of the screen's row 1
  int left = 0;  // terminal column (from 0) of the screen's column 1
  bool without_row_24 = false;

  // The terminal row (from 0) that shows screen row `row` (1..25); -1 for none.
  int terminal_row(int row) const;
};

ScreenLayout layout_for(int terminal_rows, int terminal_cols);

}  // namespace platform
