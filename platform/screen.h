// The 80 x 25 text screen as plain data: the master copy of what the student
// sees. Programs print into it; a Terminal shows it. Rows and columns count
// from 1, as on the old console.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

struct Cell {
  std::uint8_t code = ' ';  // code page 437
  std::uint8_t fg = 7;      // 0..15
  std::uint8_t bg = 0;      // 0..7
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cursor's shape is a range of scan lines of the character cell, as the
// old console took it: a thin line near the bottom, or a taller block.
struct Cursor {
  int row = 1;
  int col = 1;
  bool visible = true;
  int first_scan = 6;
  int last_scan = 7;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

class Screen {
 public:
  Screen();

  // The colours that clear() and print() use from now on.
  void set_colors(int fg, int bg);
  void set_foreground(int fg);
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  void set_border(int colour);
  int border() const { return border_; }

  // Blanks every cell in the current colours and puts the cursor home.
  void clear();
  // Moves the cursor; any position is allowed, printing clips to the screen.
  void locate(int row, int col);
  // Writes the code page 437 text at the cursor and advances the cursor past
  // it, like a console print. Cells outside the screen are not written: text
  // past column 80 (or left of column 1) is clipped, never wrapped.
  void print(std::string_view cp437);

  void show_cursor(bool visible);
  void set_cursor_shape(int first_scan, int last_scan);
  const Cursor& cursor() const { return cursor_; }

  // The code shown in a cell; a blank for a place outside the screen.
  std::uint8_t code_at(int row, int col) const;
  const Cell& cell(int row, int col) const;
  // One row as its 80 code page 437 codes, for tests and diagnostics.
  std::string row_text(int row) const;

  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  std::array<std::array<Cell, screen_cols>, screen_rows> cells_{};
  Cursor cursor_{};
  int fg_ = 7;
  int bg_ = 0;
  int border_ = 0;
};

}  // namespace platform
