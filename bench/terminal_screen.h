// Just enough of an xterm to turn what a program writes to its terminal back
// into rows of text: cursor addressing, erasing, inserting and deleting,
// scrolling regions, the alternate screen, UTF-8 and the DEC line-drawing
// set. Colours and other attributes are read and dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class TerminalScreen {
 public:
  TerminalScreen(int rows, int cols);

  void feed(std::string_view bytes);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // Row `row` (from 0) as UTF-8 text, trailing blanks kept.
  std::string row_text(int row) const;
  // The code point shown at (row, col), both from 0.
  char32_t at(int row, int col) const { return cells()[index(row, col)]; }
  // Whether any row holds `text`; `row` receives the first row that does.
  bool contains(std::string_view text, int* row = nullptr) const;
  // The column (from 0) where `text` starts in `row`, or -1.
  int find_in_row(int row, std::string_view text) const;

 private:
  enum class State { ground, escape, escape_intermediate, csi, osc, osc_escape, string, string_escape };

  std::vector<char32_t>& cells() { return alternate_ ? alt_ : main_; }
  const std::vector<char32_t>& cells() const { return alternate_ ? alt_ : main_; }
  std::size_t index(int row, int col) const { return static_cast<std::size_t>(row * cols_ + col); }

  void byte(unsigned char b);
  void ground(unsigned char b);
  void print(char32_t c);
  void control(unsigned char b);
  void escape_final(unsigned char b);
  void csi_final(unsigned char b);
  int param(std::size_t i, int fallback) const;

  void line_feed();
  void reverse_index();
  void scroll_up(int top, int bottom, int n);
  void scroll_down(int top, int bottom, int n);
  void erase(int row, int from_col, int to_col);  // to_col exclusive
  void clamp_cursor();
  void set_mode(bool on);

  int rows_;
  int cols_;
  std::vector<char32_t> main_;
  std::vector<char32_t> alt_;
  bool alternate_ = false;
  int row_ = 0;
  int col_ = 0;
  bool wrap_pending_ = false;
  int top_ = 0;  // scrolling region, rows from 0, inclusive
  int bottom_ = 0;
  int saved_row_ = 0;
  int saved_col_ = 0;
  bool line_drawing_ = false;  // G0 is the DEC special graphics set
  char32_t last_printed_ = U' ';

  State state_ = State::ground;
  std::string params_;
  char intermediate_ = 0;
  char32_t utf8_ = 0;
  int utf8_left_ = 0;
};

// `bytes` with control characters and non-ASCII bytes shown as \e, \r, \xNN.
std::string escaped(std::string_view bytes);

}  // namespace bench
