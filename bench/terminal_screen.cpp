/*
 * Interprets a program's output byte by byte and keeps the resulting grid of characters. feed()
 * passes each byte to byte(), a state machine that either prints it, acts on it as a control, or
 * gathers an escape sequence until its final byte runs escape_final() or csi_final(). All drawing
 * goes through cells(), which picks the main or the alternate grid, so the search methods see
 * whichever is active. The cursor must lie inside the grid whenever print() runs, as it writes
 * without a check.
 */
#include "bench/terminal_screen.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// DEC special graphics for the bytes 0x60..0x7e, as xterm shows them.
char32_t line_drawing(unsigned char b) {
  static constexpr char32_t table[] = {U'\u25c6', U'\u2592', U'\u2409', U'\u240c', U'\u240d', U'\u240a', U'\u00b0',
                                       U'\u00b1', U'\u2424', U'\u240b', U'\u2518', U'\u2510', U'\u250c', U'\u2514',
                                       U'\u253c', U'\u23ba', U'\u23bb', U'\u2500', U'\u23bc', U'\u23bd', U'\u251c',
                                       U'\u2524', U'\u2534', U'\u252c', U'\u2502', U'\u2264', U'\u2265', U'\u03c0',
                                       U'\u2260', U'\u00a3', U'\u00b7'};
  // The table holds one entry per byte of this range: 'q' (0x71) is entry 17, the horizontal line
  // U+2500.
  if (b >= 0x60 && b <= 0x7e) return table[b - 0x60];
  return b;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    // U+2554, for example, becomes the bytes e2 95 94.
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

std::u32string decoded(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. Text that breaks off early yields
    // the bits gathered so far.
    int extra = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
    char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0f) : extra == 1 ? (b & 0x1f) : b;
    ++i;
    for (; extra > 0 && i < text.size(); --extra, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
    out += c;
  }
  return out;
}

}  // namespace

TerminalScreen::TerminalScreen(int rows, int cols)
    : rows_(rows),
      cols_(cols),
      main_(static_cast<std::size_t>(rows * cols), U' '),
      alt_(static_cast<std::size_t>(rows * cols), U' '),
      bottom_(rows - 1) {}

void TerminalScreen::feed(std::string_view bytes) {
  // The parser's state is kept in members, so a sequence may be split between two calls.
  for (char c : bytes) byte(static_cast<unsigned char>(c));
}

std::string TerminalScreen::row_text(int row) const {
  std::string out;
  for (int c = 0; c < cols_; ++c) append_utf8(out, at(row, c));
  return out;
}

int TerminalScreen::find_in_row(int row, std::string_view text) const {
  // The search compares code points, not bytes, so the offset of a hit is a column even when
  // line-drawing characters stand before it. An empty text is never found.
  const std::u32string wanted = decoded(text);
  if (wanted.empty() || static_cast<int>(wanted.size()) > cols_) return -1;
  const auto begin = cells().begin() + static_cast<std::ptrdiff_t>(index(row, 0));
  const auto end = begin + cols_;
  const auto hit = std::search(begin, end, wanted.begin(), wanted.end());
  return hit == end ? -1 : static_cast<int>(hit - begin);
}

bool TerminalScreen::contains(std::string_view text, int* row) const {
  for (int r = 0; r < rows_; ++r) {
    if (find_in_row(r, text) >= 0) {
      if (row != nullptr) *row = r;
      return true;
    }
  }
  return false;
}

void TerminalScreen::byte(unsigned char b) {
  switch (state_) {
    case State::ground:
      ground(b);
      return;
    case State::escape:
      if (b == '[') {
        state_ = State::csi;
        params_.clear();
        intermediate_ = 0;
      } else if (b == ']') {
        state_ = State::osc;
      } else if (b == 'P' || b == '_' || b == '^' || b == 'X') {
        state_ = State::string;
      } else if (b >= 0x20 && b <= 0x2f) {
        intermediate_ = static_cast<char>(b);
        state_ = State::escape_intermediate;
      } else {
        // The state is reset before the action, so the next byte starts as ordinary text even when
        // this final byte is unknown.
        state_ = State::ground;
        escape_final(b);
      }
      return;
    case State::escape_intermediate:
      if (b >= 0x20 && b <= 0x2f) return;
      state_ = State::ground;
      // "ESC ( 0" selects line drawing, and any other final byte, such as B, returns to plain
      // characters.
      if (intermediate_ == '(') line_drawing_ = b == '0';
      if (intermediate_ == '#' && b == '8') std::fill(cells().begin(), cells().end(), U'E');
      return;
    case State::csi:
      if (b >= 0x40 && b <= 0x7e) {
        state_ = State::ground;
        csi_final(b);
      } else if (b >= 0x20 && b <= 0x2f) {
        intermediate_ = static_cast<char>(b);
      } else if (b == 0x1b) {
        state_ = State::escape;
      } else if (b < 0x20) {
        // A control byte inside a sequence acts at once, and the sequence then goes on.
        control(b);
      } else {
        // Digits, semicolons and a leading private mark such as '?' are kept as text; param() and
        // set_mode() take them apart later.
        params_ += static_cast<char>(b);
      }
      return;
    case State::osc:
      // An OSC string ends with BEL or with ESC and a backslash; the strings handled further down
      // end only with the latter.
      if (b == 0x07) state_ = State::ground;
      if (b == 0x1b) state_ = State::osc_escape;
      return;
    case State::osc_escape:
      state_ = b == '\\' ? State::ground : State::osc;
      return;
    case State::string:
      if (b == 0x1b) state_ = State::string_escape;
      return;
    case State::string_escape:
      state_ = b == '\\' ? State::ground : State::string;
      return;
  }
}

void TerminalScreen::ground(unsigned char b) {
  if (utf8_left_ > 0) {
    if ((b & 0xc0) == 0x80) {
      utf8_ = (utf8_ << 6) | (b & 0x3f);
      if (--utf8_left_ == 0) print(utf8_);
      return;
    }
    // A character broken off by another byte shows as U+FFFD, and that byte is then handled afresh
    // below, so an escape sequence after it is not lost.
    utf8_left_ = 0;
    print(U'\ufffd');
  }
  if (b == 0x1b) {
    state_ = State::escape;
  } else if (b < 0x20 || b == 0x7f) {
    control(b);
  } else if (b < 0x80) {
    print(line_drawing_ ? line_drawing(b) : b);
  } else if (b >= 0xf0) {
    utf8_ = b & 0x07;
    utf8_left_ = 3;
  } else if (b >= 0xe0) {
    utf8_ = b & 0x0f;
    utf8_left_ = 2;
  } else if (b >= 0xc0) {
    utf8_ = b & 0x1f;
    utf8_left_ = 1;
  } else {
    print(U'\ufffd');
  }
}

void TerminalScreen::print(char32_t c) {
  // A character in the last column leaves the cursor there and only marks a wrap. On 80 columns
  // the 80th character therefore does not scroll the screen; the 81st moves to the next row first.
  if (wrap_pending_) {
    wrap_pending_ = false;
    col_ = 0;
    line_feed();
  }
  cells()[index(row_, col_)] = c;
  last_printed_ = c;
  if (col_ == cols_ - 1) {
    wrap_pending_ = true;
  } else {
    ++col_;
  }
}

void TerminalScreen::control(unsigned char b) {
  switch (b) {
    case '\r':
      col_ = 0;
      wrap_pending_ = false;
      break;
    case '\n':
    case 0x0b:
    case 0x0c:
      line_feed();
      break;
    case '\b':
      if (col_ > 0) --col_;
      wrap_pending_ = false;
      break;
    case '\t':
      // Tab stops are 8 columns apart: column 10 goes to (10 / 8 + 1) * 8 = 16, and the last
      // column is the limit.
      col_ = std::min(cols_ - 1, (col_ / 8 + 1) * 8);
      break;
    case 0x0e:  // SO: G1 in; the programs keep G1 as ASCII
    case 0x0f:  // SI
    default:
      break;
  }
}

void TerminalScreen::escape_final(unsigned char b) {
  switch (b) {
    case '7':
      saved_row_ = row_;
      saved_col_ = col_;
      break;
    case '8':
      row_ = saved_row_;
      col_ = saved_col_;
      wrap_pending_ = false;
      break;
    case 'D':
      line_feed();
      break;
    case 'E':
      col_ = 0;
      line_feed();
      break;
    case 'M':
      reverse_index();
      break;
    case 'c':
      std::fill(cells().begin(), cells().end(), U' ');
      row_ = col_ = 0;
      top_ = 0;
      bottom_ = rows_ - 1;
      line_drawing_ = false;
      break;
    default:  // keypad modes, character set shifts and the like
      break;
  }
}

// Finds the i-th field by skipping i semicolons. With "5;12", param(1, 1) is 12; a field that is
// absent or empty gives the fallback.
int TerminalScreen::param(std::size_t i, int fallback) const {
  std::size_t start = 0;
  for (std::size_t k = 0; k < i; ++k) {
    start = params_.find(';', start);
    if (start == std::string::npos) return fallback;
    ++start;
  }
  int value = 0;
  bool any = false;
  for (std::size_t k = start; k < params_.size() && params_[k] >= '0' && params_[k] <= '9'; ++k) {
    value = value * 10 + (params_[k] - '0');
    any = true;
    // Stops long before the next multiplication could overflow an int.
    if (value > 100000) break;
  }
  return any ? value : fallback;
}

void TerminalScreen::csi_final(unsigned char b) {
  const bool is_private = !params_.empty() && (params_[0] == '?' || params_[0] == '>' || params_[0] == '=');
  if (is_private) {
    // Of the private sequences only set and reset have an effect; the others are swallowed here so
    // that their final byte is not taken for an ordinary command.
    if (b == 'h' || b == 'l') set_mode(b == 'h');
    return;
  }
  if (intermediate_ != 0) return;  // cursor style and the like
  // A count of 0 means 1, as a missing one does.
  const int n = std::max(1, param(0, 1));
  switch (b) {
    case 'A':
      // The top margin stops the cursor only if it starts at or below it; from above the region it
      // can reach row 0.
      row_ = std::max(row_ < top_ ? 0 : top_, row_ - n);
      break;
    case 'B':
      row_ = std::min(row_ > bottom_ ? rows_ - 1 : bottom_, row_ + n);
      break;
    case 'C':
      col_ = std::min(cols_ - 1, col_ + n);
      break;
    case 'D':
      col_ = std::max(0, col_ - n);
      break;
    case 'E':
      row_ = std::min(rows_ - 1, row_ + n);
      col_ = 0;
      break;
    case 'F':
      row_ = std::max(0, row_ - n);
      col_ = 0;
      break;
    case 'G':
    case '`':
      col_ = n - 1;
      break;
    case 'd':
      row_ = n - 1;
      break;
    case 'H':
    case 'f':
      // Positions arrive counted from 1 and are kept from 0. Values past the edge are cut back by
      // clamp_cursor() at the end.
      row_ = std::max(1, param(0, 1)) - 1;
      col_ = std::max(1, param(1, 1)) - 1;
      break;
    case 'J': {
      const int mode = param(0, 0);
      if (mode == 0) {
        erase(row_, col_, cols_);
        for (int r = row_ + 1; r < rows_; ++r) erase(r, 0, cols_);
      } else if (mode == 1) {
        for (int r = 0; r < row_; ++r) erase(r, 0, cols_);
        erase(row_, 0, col_ + 1);
      } else {
        for (int r = 0; r < rows_; ++r) erase(r, 0, cols_);
      }
      break;
    }
    case 'K': {
      const int mode = param(0, 0);
      if (mode == 0)
        erase(row_, col_, cols_);
      else if (mode == 1)
        erase(row_, 0, col_ + 1);
      else
        erase(row_, 0, cols_);
      break;
    }
    case 'X':
      erase(row_, col_, std::min(cols_, col_ + n));
      break;
    case '@': {
      auto& c = cells();
      const auto row_begin = c.begin() + static_cast<std::ptrdiff_t>(index(row_, 0));
      const int k = std::min(n, cols_ - col_);
      // The ranges overlap and the text moves right, so it is copied from the end. With 80
      // columns, the cursor at 78 and n = 5, k is 2 and just the last two cells become blank.
      std::copy_backward(row_begin + col_, row_begin + cols_ - k, row_begin + cols_);
      std::fill(row_begin + col_, row_begin + col_ + k, U' ');
      break;
    }
    case 'P': {
      auto& c = cells();
      const auto row_begin = c.begin() + static_cast<std::ptrdiff_t>(index(row_, 0));
      const int k = std::min(n, cols_ - col_);
      // Here the text moves left, so a forward copy does not overwrite cells it has yet to read.
      std::copy(row_begin + col_ + k, row_begin + cols_, row_begin + col_);
      std::fill(row_begin + cols_ - k, row_begin + cols_, U' ');
      break;
    }
    case 'L':
      // Inserting or deleting lines scrolls the part of the region from the cursor's row down, and
      // does nothing when the cursor is outside it.
      if (row_ >= top_ && row_ <= bottom_) scroll_down(row_, bottom_, n);
      break;
    case 'M':
      if (row_ >= top_ && row_ <= bottom_) scroll_up(row_, bottom_, n);
      break;
    case 'S':
      scroll_up(top_, bottom_, n);
      break;
    case 'T':
      scroll_down(top_, bottom_, n);
      break;
    case 'b':
      // The screen's cell count limits the repeats, so a huge parameter cannot keep the loop busy.
      for (int k = 0; k < n && k < cols_ * rows_; ++k) print(last_printed_);
      break;
    case 'r':
      top_ = std::max(1, param(0, 1)) - 1;
      bottom_ = std::min(rows_, param(1, rows_)) - 1;
      // "5;20" gives rows 4 to 19. A region of fewer than two rows falls back to the whole screen.
      if (top_ >= bottom_) {
        top_ = 0;
        bottom_ = rows_ - 1;
      }
      row_ = col_ = 0;
      break;
    case 's':
      saved_row_ = row_;
      saved_col_ = col_;
      break;
    case 'u':
      row_ = saved_row_;
      col_ = saved_col_;
      break;
    default:  // colours, modes, reports: nothing on the screen
      break;
  }
  wrap_pending_ = false;
  // Brings back cursors set without a limit above: "99;99H" on 25 by 80 ends at row 24, column 79.
  clamp_cursor();
}

void TerminalScreen::set_mode(bool on) {
  // Only the alternate screen matters here: ?1049 and ?1047 and ?47.
  std::size_t start = 1;
  while (start <= params_.size()) {
    std::size_t end = params_.find(';', start);
    if (end == std::string::npos) end = params_.size();
    const std::string mode = params_.substr(start, end - start);
    // One sequence may carry several modes separated by semicolons, and each is looked at in turn.
    // Mode 1049 also saves the cursor on entry and restores it on exit; 47 shows the alternate
    // grid with its former contents, where the other two blank it.
    if (mode == "1049" || mode == "1047" || mode == "47") {
      if (mode == "1049" && on) {
        saved_row_ = row_;
        saved_col_ = col_;
      }
      if (on && !alternate_) {
        alternate_ = true;
        if (mode != "47") std::fill(alt_.begin(), alt_.end(), U' ');
      } else if (!on && alternate_) {
        alternate_ = false;
      }
      if (mode == "1049" && !on) {
        row_ = saved_row_;
        col_ = saved_col_;
      }
    }
    start = end + 1;
  }
}

void TerminalScreen::line_feed() {
  wrap_pending_ = false;
  // Only the region's last row scrolls. A cursor below the region moves down until the screen's
  // last row and then stays there.
  if (row_ == bottom_) {
    scroll_up(top_, bottom_, 1);
  } else if (row_ < rows_ - 1) {
    ++row_;
  }
}

void TerminalScreen::reverse_index() {
  if (row_ == top_) {
    scroll_down(top_, bottom_, 1);
  } else if (row_ > 0) {
    --row_;
  }
}

void TerminalScreen::scroll_up(int top, int bottom, int n) {
  auto& c = cells();
  // The cap keeps the source range inside the region; when n equals its height nothing is copied
  // and every row is blanked.
  n = std::min(n, bottom - top + 1);
  // With top 2, bottom 5 and n = 1, rows 3 to 5 move to 2 to 4 and row 5 is cleared.
  std::copy(c.begin() + static_cast<std::ptrdiff_t>(index(top + n, 0)),
            c.begin() + static_cast<std::ptrdiff_t>(index(bottom + 1, 0)),
            c.begin() + static_cast<std::ptrdiff_t>(index(top, 0)));
  for (int r = bottom - n + 1; r <= bottom; ++r) erase(r, 0, cols_);
}

void TerminalScreen::scroll_down(int top, int bottom, int n) {
  auto& c = cells();
  n = std::min(n, bottom - top + 1);
  // Rows move down over one another, so the copy runs from the bottom to keep rows not yet moved.
  std::copy_backward(c.begin() + static_cast<std::ptrdiff_t>(index(top, 0)),
                     c.begin() + static_cast<std::ptrdiff_t>(index(bottom + 1 - n, 0)),
                     c.begin() + static_cast<std::ptrdiff_t>(index(bottom + 1, 0)));
  for (int r = top; r < top + n; ++r) erase(r, 0, cols_);
}

void TerminalScreen::erase(int row, int from_col, int to_col) {
  auto& c = cells();
  // Both ends are clipped to the row, so an erase cannot spill into a neighbouring one.
  for (int k = std::max(0, from_col); k < std::min(cols_, to_col); ++k) c[index(row, k)] = U' ';
}

void TerminalScreen::clamp_cursor() {
  row_ = std::clamp(row_, 0, rows_ - 1);
  col_ = std::clamp(col_, 0, cols_ - 1);
}

std::string escaped(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    // The unsigned value matters: as a signed char, bytes from 0x80 up would be negative and print
    // as more than two hex digits.
    const auto b = static_cast<unsigned char>(ch);
    if (b == 0x1b) {
      out += "\\e";
    } else if (b == '\r') {
      out += "\\r";
    } else if (b == '\n') {
      out += "\\n";
    } else if (b < 0x20 || b >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

}  // namespace bench
