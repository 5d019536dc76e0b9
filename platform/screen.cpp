/*
 * Keeps the screen's cells, cursor and current colours in memory. Printing stamps the current
 * colours into each cell it writes, so a later colour change leaves printed text as it was; reads
 * and writes outside the screen are harmless.
 */
#include "platform/screen.h"

namespace platform {

namespace {
bool inside(int row, int col) { return row >= 1 && row <= screen_rows && col >= 1 && col <= screen_cols; }
}  // namespace

Screen::Screen() { clear(); }

void Screen::set_colors(int fg, int bg) {
  set_foreground(fg);
  // Masked to the eight background colours, as the foreground is to sixteen: set_colors(17, 9)
  // gives 1 and 1.
  bg_ = bg & 7;
}

void Screen::set_foreground(int fg) { fg_ = fg & 15; }

void Screen::set_border(int colour) { border_ = colour & 7; }

void Screen::clear() {
  const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (auto& row : cells_) row.fill(blank);
  cursor_.row = 1;
  cursor_.col = 1;
}

void Screen::locate(int row, int col) {
  cursor_.row = row;
  cursor_.col = col;
}

void Screen::print(std::string_view cp437) {
  for (char c : cp437) {
    if (inside(cursor_.row, cursor_.col)) {
      cells_[cursor_.row - 1][cursor_.col - 1] =
          Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    }
    // Advances over clipped places too: "abc" printed at column -1 shows only its "c", in column
    // 1.
    if (cursor_.col <= screen_cols) ++cursor_.col;  // the cursor rests just past column 80
  }
}

void Screen::show_cursor(bool visible) { cursor_.visible = visible; }

void Screen::set_cursor_shape(int first_scan, int last_scan) {
  cursor_.first_scan = first_scan;
  cursor_.last_scan = last_scan;
}

std::uint8_t Screen::code_at(int row, int col) const { return inside(row, col) ? cell(row, col).code : ' '; }

const Cell& Screen::cell(int row, int col) const {
  // Static, because the function returns a reference that must outlive the call.
  static const Cell outside{};
  return inside(row, col) ? cells_[row - 1][col - 1] : outside;
}

std::string Screen::row_text(int row) const {
  std::string text;
  for (int col = 1; col <= screen_cols; ++col) text += static_cast<char>(code_at(row, col));
  return text;
}

}  // namespace platform
