#include "platform/real/terminal/screen_renderer.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace platform {

namespace {

constexpr std::string_view enlarge_request = "Please make this window at least 80 columns wide and 24 rows high.";

// The words of `text` in lines of at most `width` characters, each word
// whole where it fits a line, one longer than a line cut where the line ends.
std::vector<std::string_view> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string_view> lines;
  if (width == 0) return lines;
  while (!text.empty()) {
    std::size_t length = std::min(text.size(), width);
    if (length < text.size()) {
      const std::size_t blank = text.rfind(' ', length);  // the last word of the line kept whole
      if (blank != std::string_view::npos && blank > 0) length = blank;
    }
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

}  // namespace

ScreenRenderer::ScreenRenderer(TerminalCodes codes, int rows, int cols) : codes_(std::move(codes)) {
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) looks_[static_cast<std::size_t>(fg * 8 + bg)] = curses_look(fg, bg, codes_.colours);
  }
  for (int code = 0; code < 256; ++code) {
    const std::string text = utf8_encode(cp437_to_unicode(static_cast<std::uint8_t>(code)));
    Utf8Char& c = characters_[static_cast<std::size_t>(code)];
    c.size = static_cast<std::uint8_t>(text.copy(c.bytes.data(), c.bytes.size()));
  }
  resize(rows, cols);
}

void ScreenRenderer::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  layout_ = layout_for(rows, cols);
  forget();
}

void ScreenRenderer::forget() {
  shown_valid_ = false;
  request_shown_ = false;
  look_.reset();
  cursor_y_ = cursor_x_ = -1;
  visibility_ = Visibility::unknown;
  style_sent_.reset();
}

std::string ScreenRenderer::frame(const Screen& wanted) {
  std::string out;
  out.reserve(4096);  // a whole screen in one colour pair, with room to spare
  if (!layout_.fits) {
    if (!request_shown_) show_enlarge_request(out);
    return out;
  }
  request_shown_ = false;
  const bool everything = !shown_valid_ || wanted.border() != shown_.border();
  if (everything) paint_surround(out, wanted.border());
  for (int row = 1; row <= screen_rows; ++row) {
    const int y = layout_.terminal_row(row);
    if (y < 0) continue;
    for (int col = 1; col <= screen_cols; ++col) {
      const Cell& cell = wanted.cell(row, col);
      if (!everything && cell == shown_.cell(row, col)) continue;
      const int x = layout_.left + col - 1;
      skip_to(out, row, y, x, wanted);
      if (!everything && blanks_rest_of_row(out, row, col, wanted)) break;
      put_cell(out, y, x, cell);
    }
  }
  shown_ = wanted;
  shown_valid_ = true;
  place_cursor(out, wanted.cursor());
  return out;
}

std::string ScreenRenderer::blank() {
  std::string out;
  reset_attributes(out);
  out += codes_.clear;
  cursor_y_ = cursor_x_ = 0;
  shown_valid_ = false;
  request_shown_ = false;
  return out;
}

void ScreenRenderer::paint_surround(std::string& out, int border) {
  const CursesLook look = curses_look(0, border, codes_.colours);
  set_look(out, look);
  if (!codes_.clear.empty()) {
    out += codes_.clear;
    cursor_y_ = cursor_x_ = 0;
    // Where clearing fills with the current background, the surround is
    // done; a plain surround needs no blanks either.
    if ((codes_.bce && codes_.colours > 0) || look == CursesLook{}) return;
  }
  const int shown_rows = layout_.without_row_24 ? screen_rows - 1 : screen_rows;
  for (int y = 0; y < rows_; ++y) {
    if (codes_.clear.empty() || y < layout_.top || y >= layout_.top + shown_rows) {
      blank_cells(out, y, 0, cols_);
    } else {
      blank_cells(out, y, 0, layout_.left);
      blank_cells(out, y, layout_.left + screen_cols, cols_);
    }
  }
}

void ScreenRenderer::blank_cells(std::string& out, int y, int from_x, int to_x) {
  if (from_x >= to_x) return;
  if (cursor_y_ != y || cursor_x_ != from_x) move_to(out, y, from_x);
  for (int x = from_x; x < to_x; ++x) {
    // The last cell of a terminal that wraps at once would scroll it.
    if (y == rows_ - 1 && x == cols_ - 1 && codes_.am && !codes_.xenl) break;
    out += ' ';
  }
  cursor_x_ = to_x;
  if (to_x >= cols_) cursor_y_ = cursor_x_ = -1;
}

// A short way along the row to the next changed cell: the unchanged cells on
// the way written again, when they are in the current colours and take fewer
// bytes than moving the cursor.
void ScreenRenderer::skip_to(std::string& out, int row, int y, int x, const Screen& wanted) {
  if (cursor_y_ != y || cursor_x_ < layout_.left || cursor_x_ >= x || !look_) return;
  const std::size_t move_size = move_bytes(y, x).size();
  std::string gap;
  for (int gx = cursor_x_; gx < x; ++gx) {
    const Cell& cell = wanted.cell(row, gx - layout_.left + 1);
    if (look_of(cell) != *look_) return;
    gap += cell_text(cell);
    if (gap.size() >= move_size) return;
  }
  out += gap;
  cursor_x_ = x;
}

// The rest of the row, from the changed cell at `col`, blanked at once where
// it is all blanks of one background and the terminal fills the blanked part
// with that background; false when it is not done so.
bool ScreenRenderer::blanks_rest_of_row(std::string& out, int row, int col, const Screen& wanted) {
  if (codes_.el.empty() || layout_.left + screen_cols != cols_) return false;
  const Cell& first = wanted.cell(row, col);
  const CursesLook look = look_of(first);
  const bool fills = codes_.colours > 0 ? codes_.bce : !look.reverse;
  if (!fills) return false;
  std::size_t changed = 0;
  for (int c = col; c <= screen_cols; ++c) {
    const Cell& cell = wanted.cell(row, c);
    if (cp437_to_unicode(cell.code) != U' ' || cell.bg != first.bg) return false;
    if (cell != shown_.cell(row, c)) ++changed;
  }
  if (changed <= codes_.el.size()) return false;
  const int y = layout_.terminal_row(row);
  const int x = layout_.left + col - 1;
  if (cursor_y_ != y || cursor_x_ != x) move_to(out, y, x);
  set_look(out, look);
  out += codes_.el;
  return true;
}

void ScreenRenderer::put_cell(std::string& out, int y, int x, const Cell& cell) {
  const bool scrolls = y == rows_ - 1 && x == cols_ - 1 && codes_.am && !codes_.xenl;
  if (scrolls && (codes_.rmam.empty() || codes_.smam.empty())) return;  // cannot be drawn
  if (cursor_y_ != y || cursor_x_ != x) move_to(out, y, x);
  set_look(out, look_of(cell));
  if (scrolls) out += codes_.rmam;
  out += cell_text(cell);
  if (scrolls) out += codes_.smam;
  cursor_x_ = x + 1;
  // At the last column the cursor waits, or wraps, depending on the terminal.
  if (cursor_x_ >= cols_) cursor_y_ = cursor_x_ = -1;
}

void ScreenRenderer::set_look(std::string& out, const CursesLook& look) {
  if (look_ == look) return;
  if (!look_ || (look_->bold && !look.bold) || (look_->reverse && !look.reverse)) reset_attributes(out);
  if (look.bold && !look_->bold) out += codes_.bold;
  if (look.reverse && !look_->reverse) out += codes_.rev;
  if (look.fg >= 0 && look.fg != look_->fg) out += colour_code(codes_.setaf, look.fg);
  if (look.bg >= 0 && look.bg != look_->bg) out += colour_code(codes_.setab, look.bg);
  look_ = look;
}

void ScreenRenderer::reset_attributes(std::string& out) {
  out += codes_.sgr0;
  look_ = CursesLook{};  // the terminal's own colours, which may be any
}

std::string ScreenRenderer::colour_code(const std::string& code, short colour) const {
  // The old setf and setb number the colours as the console does.
  if (codes_.colours_swapped) colour = static_cast<short>(curses_colour(colour & 7) + (colour & 8));
  return with_parameters(code, colour);
}

void ScreenRenderer::move_to(std::string& out, int y, int x) {
  out += move_bytes(y, x);
  cursor_y_ = y;
  cursor_x_ = x;
}

// The shortest way there: the cursor address, or from where the cursor is
// known to stand, along its row or its column.
std::string ScreenRenderer::move_bytes(int y, int x) const {
  std::string best = with_parameters(codes_.cup, y, x);
  if (cursor_y_ < 0) return best;
  const auto consider = [&best](std::string other) {
    if (!other.empty() && other.size() < best.size()) best = std::move(other);
  };
  const auto repeated = [](const std::string& code, int times) {
    std::string out;
    for (int i = 0; i < times && i < 4 && !code.empty(); ++i) out += code;
    return times <= 4 ? out : std::string();
  };
  if (y == cursor_y_) {
    consider(with_parameters(codes_.hpa, x));
    if (x > cursor_x_) consider(with_parameters(codes_.cuf, x - cursor_x_));
    if (x < cursor_x_) consider(repeated(codes_.cub1, cursor_x_ - x));
    if (x == 0) consider(codes_.cr);
  } else if (x == cursor_x_) {
    consider(with_parameters(codes_.vpa, y));
    if (y > cursor_y_) consider(repeated(codes_.cud1, y - cursor_y_));
  }
  return best;
}

void ScreenRenderer::place_cursor(std::string& out, const Cursor& cursor) {
  const int y = layout_.terminal_row(cursor.row);
  CursorLook look = cursor_look(cursor);
  if (y < 0 || cursor.col < 1 || cursor.col > screen_cols) look = CursorLook::hidden;
  if (look == CursorLook::hidden) {
    if (visibility_ != Visibility::hidden) out += codes_.civis;
    visibility_ = Visibility::hidden;
    return;
  }
  const int x = layout_.left + cursor.col - 1;
  if (cursor_y_ != y || cursor_x_ != x) move_to(out, y, x);
  // Without the cursor style sequence, a block is the terminal's "very
  // visible" cursor where it has one.
  const bool very_visible = codes_.ss.empty() && look == CursorLook::block && !codes_.cvvis.empty();
  const Visibility visibility = very_visible ? Visibility::very_visible : Visibility::normal;
  if (visibility_ != visibility) out += very_visible ? codes_.cvvis : codes_.cnorm;
  visibility_ = visibility;
  if (!codes_.ss.empty() && style_sent_ != look) {
    // DECSCUSR styles: 1 a blinking block, 3 a blinking underline (the old
    // console's cursor blinked).
    out += with_parameters(codes_.ss, look == CursorLook::block ? 1 : 3);
    style_sent_ = look;
  }
}

void ScreenRenderer::show_enlarge_request(std::string& out) {
  reset_attributes(out);
  out += codes_.clear;
  cursor_y_ = cursor_x_ = 0;
  // In as many lines as the window's width asks, never into its last column,
  // which may wrap; rows the window lacks are left out.
  const std::vector<std::string_view> lines =
      wrapped(enlarge_request, static_cast<std::size_t>(std::max(cols_ - 1, 0)));
  for (int y = 0; y < static_cast<int>(lines.size()) && y < rows_; ++y) {
    if (cursor_y_ != y || cursor_x_ != 0) move_to(out, y, 0);
    out += lines[static_cast<std::size_t>(y)];
    cursor_x_ = static_cast<int>(lines[static_cast<std::size_t>(y)].size());
  }
  if (visibility_ != Visibility::hidden) out += codes_.civis;
  visibility_ = Visibility::hidden;
  request_shown_ = true;
  shown_valid_ = false;
}

}  // namespace platform
