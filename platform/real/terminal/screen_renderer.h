// Draws the 80 x 25 screen on a terminal of any size, sending only what
// changed: it keeps what the terminal shows, its colours and attributes, and
// where its cursor stands, and works out the bytes that bring it to the next
// frame. Pure: it writes nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/real/terminal/console_colours.h"
#include "platform/real/terminal/cursor_shape.h"
#include "platform/real/terminal/screen_layout.h"
#include "platform/real/terminal/terminal_codes.h"
#include "platform/screen.h"

namespace platform {

class ScreenRenderer {
 public:
  ScreenRenderer(TerminalCodes codes, int rows, int cols);

  // The terminal's new size: the next frame is drawn whole.
  void resize(int rows, int cols);
  // Something else wrote to the terminal: nothing of it is known any more,
  // and the next frame is drawn whole.
  void forget();

  const ScreenLayout& layout() const { return layout_; }

  // The bytes that bring the terminal to `wanted`: on a terminal too small
  // for it, to the request for a larger one.
  std::string frame(const Screen& wanted);
  // The bytes that blank the terminal, for when there is no frame yet.
  std::string blank();

 private:
  enum class Visibility { unknown, hidden, normal, very_visible };

  void paint_surround(std::string& out, int border);
  void blank_cells(std::string& out, int y, int from_x, int to_x);
  void put_cell(std::string& out, int y, int x, const Cell& cell);
  void skip_to(std::string& out, int row, int y, int x, const Screen& wanted);
  void set_look(std::string& out, const CursesLook& look);
  void move_to(std::string& out, int y, int x);
  std::string move_bytes(int y, int x) const;
  bool blanks_rest_of_row(std::string& out, int row, int col, const Screen& wanted);
  void place_cursor(std::string& out, const Cursor& cursor);
  void show_enlarge_request(std::string& out);
  void reset_attributes(std::string& out);
  std::string colour_code(const std::string& code, short colour) const;
  // A cell's colours and character as the terminal takes them, from tables
  // made once: every cell of a frame needs both.
  const CursesLook& look_of(const Cell& cell) const { return looks_[(cell.fg & 15u) * 8u + (cell.bg & 7u)]; }
  std::string_view cell_text(const Cell& cell) const {
    const Utf8Char& c = characters_[cell.code];
    return {c.bytes.data(), c.size};
  }

  struct Utf8Char {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
  };

  TerminalCodes codes_;
  std::array<CursesLook, 16 * 8> looks_{};  // by foreground * 8 + background
  std::array<Utf8Char, 256> characters_{};  // by code page 437 code
  int rows_ = 0;
  int cols_ = 0;
  ScreenLayout layout_;

  Screen shown_;  // what the terminal shows of the frames
  bool shown_valid_ = false;
  bool request_shown_ = false;
  std::optional<CursesLook> look_;  // the terminal's colours and attributes; none: not known
  int cursor_y_ = -1;               // where the terminal's cursor stands; -1: not known
  int cursor_x_ = -1;
  Visibility visibility_ = Visibility::unknown;
  std::optional<CursorLook> style_sent_;
};

}  // namespace platform
