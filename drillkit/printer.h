// Printing on a screen the way every screen of a drill program prints: rows
// absolute, columns offsets to the block's left_margin, the block's colours.
// The Drill prints through one, and so can a test that plays a topic on a
// screen of its own.
#pragma once

#include <string_view>

#include "platform/common_block.h"
#include "platform/screen.h"

namespace drillkit {

class Printer {
 public:
  Printer(platform::Screen& screen, const platform::CommonBlock& block) : screen_(screen), block_(block) {}

  void locate(int row, int col);  // the cursor to (row, L + col)
  void print(std::string_view cp437);
  void print_at(int row, int col, std::string_view cp437);
  // A printed number after which the cursor steps back one column, so that
  // the next text overwrites its trailing blank.
  void print_glued(int v);
  // The cursor moved by `columns` along its row.
  void step_cursor(int columns);
  void set_color(int fg);  // the foreground colour; the background stays
  // The screen cleared, the name at (row, L + col) in the title colour, and
  // the text colour for what follows.
  void heading(int row, int col, std::string_view name);
  // The text in the highlight colour with the cursor hidden, then the text colour.
  void notice(int row, int col, std::string_view text);
  // The prompt at (row, L + col) in the prompt colour, then the "Esc-End"
  // label in the text colour.
  void show_prompt(int row, int col, std::string_view prompt);

 private:
  platform::Screen& screen_;
  const platform::CommonBlock& block_;
};

}  // namespace drillkit
