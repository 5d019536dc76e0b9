#include "platform/real/terminal/ncurses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

#include "platform/cp437.h"
#include "platform/real/real_platform.h"
#include "platform/real/terminal/console_colours.h"
#include "platform/real/terminal/terminal_restore.h"

namespace platform {

namespace {

using std::chrono::milliseconds;

milliseconds now() {
  return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// A terminfo string, without the padding delays ("$<5>") that only slow
// hardware terminals needed; empty when the terminal lacks the capability.
std::string capability(const char* name) {
  const char* value = ::tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string cursor_style_bytes(const std::string& ss, int style) {
  if (ss.empty()) return {};
  const char* bytes = ::tiparm(ss.c_str(), style);
  return bytes != nullptr ? std::string(bytes) : std::string();
}

// DECSCUSR styles: 0 the terminal's own, 1 a blinking block, 3 a blinking
// underline (the old console's cursor blinked).
constexpr int style_default = 0;
constexpr int style_block = 1;
constexpr int style_underline = 3;

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Characters are drawn as UTF-8 whatever the locale says: with a locale that
// is not UTF-8 the character type is switched to C.UTF-8. Only the character
// type is taken from the environment: the numbers the drills print and read
// keep their decimal point whatever the student's language.
void choose_locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(::nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::FILE* stream_on(int fd, const char* mode) {
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (copy < 0) return nullptr;
  std::FILE* file = ::fdopen(copy, mode);
  if (file == nullptr) ::close(copy);
  return file;
}

constexpr std::string_view enlarge_request = "Please make this window at least 80 columns wide and 24 rows high.";

}  // namespace

NcursesTerminal::NcursesTerminal() {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    in_fd_ = STDIN_FILENO;
    out_fd_ = STDOUT_FILENO;
  } else {
    own_fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (own_fd_ < 0) throw TerminalUnavailable("Quillon Drills must be started in a terminal.");
    in_fd_ = out_fd_ = own_fd_;
  }
  const auto give_up = [this](const std::string& why) {
    if (curses_ != nullptr) ::delscreen(curses_);
    curses_ = nullptr;
    terminal_restore::remove_handlers();
    if (in_file_ != nullptr) std::fclose(in_file_);
    if (out_file_ != nullptr) std::fclose(out_file_);
    if (wake_read_ >= 0) ::close(wake_read_);
    if (wake_write_ >= 0) ::close(wake_write_);
    if (own_fd_ >= 0) ::close(own_fd_);
    throw TerminalUnavailable(why);
  };

  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    give_up("The terminal type is not known: TERM is not set (for example TERM=xterm-256color).");
  }
  if (::tcgetattr(in_fd_, &cooked_) != 0) give_up("The terminal's settings cannot be read: " + std::string(std::strerror(errno)) + ".");

  int wake[2];
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) give_up("No pipe for signals: " + std::string(std::strerror(errno)) + ".");
  wake_read_ = wake[0];
  wake_write_ = wake[1];
  // The handlers come first, so that ncurses installs none of its own.
  terminal_restore::install_handlers(wake_write_);

  choose_locale();
  in_file_ = stream_on(in_fd_, "r");
  out_file_ = stream_on(out_fd_, "w");
  if (in_file_ == nullptr || out_file_ == nullptr) give_up("The terminal cannot be opened: " + std::string(std::strerror(errno)) + ".");

  ::use_tioctl(TRUE);  // the size the terminal reports, not a stale LINES or COLUMNS
  curses_ = ::newterm(term, out_file_, in_file_);
  if (curses_ == nullptr) {
    give_up("The terminal type \"" + std::string(term) +
            "\" is not known here: set TERM to the terminal's type (for example TERM=xterm-256color).");
  }
  if (capability("cup").empty()) {
    // Nothing has been drawn yet; the modes newterm set are put back.
    ::tcsetattr(in_fd_, TCSANOW, &cooked_);
    give_up("The terminal type \"" + std::string(term) + "\" cannot show a full screen.");
  }

  // What gives the terminal back is settled before anything is changed.
  cursor_style_ = capability("Ss");
  handover_bytes_ = capability("sgr0") + cursor_style_bytes(cursor_style_, style_default) + capability("cnorm");
  std::string leave = capability("rmcup");
  if (leave.empty()) leave = capability("clear");  // no alternate screen: leave a blank one
  terminal_restore::prepare(in_fd_, out_fd_, cooked_, handover_bytes_ + leave);

  ::typeahead(-1);  // a typed key never holds back the drawing
  if (::has_colors() && ::start_color() == OK) {
    colours_ = COLORS;
    max_pairs_ = COLOR_PAIRS;
  }
  take_over_modes();
  terminal_restore::hide_stderr();

  rows_ = ::getmaxy(::stdscr);
  cols_ = ::getmaxx(::stdscr);
  layout_ = layout_for(rows_, cols_);
}

NcursesTerminal::~NcursesTerminal() {
  // Everything endwin() would send is in the restore bytes, so endwin is not
  // called: the same bytes end the program on every way out.
  terminal_restore::restore_terminal();
  terminal_restore::remove_handlers();
  ::delscreen(curses_);
  std::fclose(in_file_);
  std::fclose(out_file_);
  ::close(wake_read_);
  ::close(wake_write_);
  if (own_fd_ >= 0) ::close(own_fd_);
}

void NcursesTerminal::take_over_modes() {
  ::raw();  // no signal from Ctrl+C, Ctrl+Z or Ctrl+\, no flow control
  ::noecho();
  ::nonl();
  ::keypad(::stdscr, FALSE);  // the keys' sequences are decoded here
  ::intrflush(::stdscr, FALSE);
  // All eight bits of every byte, for typed UTF-8. (Not through meta(),
  // which would also switch xterm's Alt key into a mode nobody resets.)
  termios modes{};
  if (::tcgetattr(in_fd_, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(ISTRIP);
    modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
    ::tcsetattr(in_fd_, TCSANOW, &modes);
  }
  ::def_prog_mode();
  ::tcgetattr(in_fd_, &raw_);
}

void NcursesTerminal::present(const Screen& screen) {
  check_wake();
  wanted_ = screen;
  have_wanted_ = true;
  draw();
}

void NcursesTerminal::draw() {
  if (!layout_.fits) {
    show_enlarge_request();
    return;
  }
  if (!have_wanted_) return;
  const bool everything = !shown_valid_ || wanted_.border() != shown_.border();
  if (everything) paint_surround();
  draw_cells(everything);
  shown_ = wanted_;
  shown_valid_ = true;
  place_cursor();
}

void NcursesTerminal::redraw_all() {
  ::clearok(::curscr, TRUE);
  shown_valid_ = false;
  cursor_sent_.reset();
  if (layout_.fits && !have_wanted_) {
    // Nothing presented yet: the terminal is blanked all the same.
    ::werase(::stdscr);
    ::wrefresh(::stdscr);
    return;
  }
  draw();
}

void NcursesTerminal::paint_surround() {
  const CursesLook look = curses_look(0, wanted_.border(), colours_);
  cchar_t blank{};
  const wchar_t space[2] = {L' ', L'\0'};
  const attr_t attrs = look.reverse ? A_REVERSE : A_NORMAL;
  ::setcchar(&blank, space, attrs, colours_ > 0 ? pair_for(look.fg, look.bg) : 0, nullptr);
  ::wbkgrndset(::stdscr, &blank);
  ::werase(::stdscr);
  // Back to a plain background, which curses would otherwise mix into every
  // cell drawn later.
  ::setcchar(&blank, space, A_NORMAL, 0, nullptr);
  ::wbkgrndset(::stdscr, &blank);
}

void NcursesTerminal::draw_cells(bool everything) {
  for (int row = 1; row <= screen_rows; ++row) {
    const int y = layout_.terminal_row(row);
    if (y < 0) continue;
    for (int col = 1; col <= screen_cols; ++col) {
      const Cell& cell = wanted_.cell(row, col);
      if (!everything && cell == shown_.cell(row, col)) continue;
      const CursesLook look = curses_look(cell.fg, cell.bg, colours_);
      attr_t attrs = A_NORMAL;
      if (look.bold) attrs |= A_BOLD;
      if (look.reverse) attrs |= A_REVERSE;
      const wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.code)), L'\0'};
      cchar_t shown{};
      ::setcchar(&shown, text, attrs, colours_ > 0 ? pair_for(look.fg, look.bg) : 0, nullptr);
      ::mvwadd_wch(::stdscr, y, layout_.left + col - 1, &shown);
    }
  }
}

void NcursesTerminal::place_cursor() {
  const Cursor& cursor = wanted_.cursor();
  const int y = layout_.terminal_row(cursor.row);
  CursorLook look = cursor_look(cursor);
  if (y < 0 || cursor.col < 1 || cursor.col > screen_cols) look = CursorLook::hidden;
  if (look != CursorLook::hidden) ::wmove(::stdscr, y, layout_.left + cursor.col - 1);
  if (look == CursorLook::hidden) {
    ::curs_set(0);
  } else if (!cursor_style_.empty() || look == CursorLook::underline || ::curs_set(2) == ERR) {
    // Without the cursor style sequence, a block is the terminal's "very
    // visible" cursor where it has one.
    ::curs_set(1);
  }
  ::wrefresh(::stdscr);
  if (look != CursorLook::hidden && !cursor_style_.empty() && cursor_sent_ != look) {
    write_all(out_fd_, cursor_style_bytes(cursor_style_, look == CursorLook::block ? style_block : style_underline));
  }
  if (look != CursorLook::hidden) cursor_sent_ = look;
}

void NcursesTerminal::show_enlarge_request() {
  cchar_t blank{};
  const wchar_t space[2] = {L' ', L'\0'};
  ::setcchar(&blank, space, A_NORMAL, 0, nullptr);
  ::wbkgrndset(::stdscr, &blank);
  ::werase(::stdscr);
  ::wattr_set(::stdscr, A_NORMAL, 0, nullptr);
  ::mvwaddnstr(::stdscr, 0, 0, enlarge_request.data(), std::min<int>(cols_, static_cast<int>(enlarge_request.size())));
  ::curs_set(0);
  ::wrefresh(::stdscr);
  shown_valid_ = false;
}

short NcursesTerminal::pair_for(short fg, short bg) {
  const std::size_t index = static_cast<std::size_t>(fg) * 8 + static_cast<std::size_t>(bg);
  if (index >= pairs_.size()) return 0;
  if (pairs_[index] != 0) return pairs_[index];
  if (next_pair_ < max_pairs_ && ::init_pair(next_pair_, fg, bg) == OK) {
    pairs_[index] = next_pair_++;
    return pairs_[index];
  }
  // Out of pairs: the same background with some other readable foreground.
  for (std::size_t other = 0; other < pairs_.size(); ++other) {
    if (pairs_[other] != 0 && other % 8 == static_cast<std::size_t>(bg) && other / 8 != static_cast<std::size_t>(bg)) {
      return pairs_[other];
    }
  }
  return 0;
}

void NcursesTerminal::check_wake() {
  char signals[64];
  bool resized = false;
  bool continued = false;
  for (;;) {
    const ssize_t n = ::read(wake_read_, signals, sizeof signals);
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      resized = resized || signals[i] == 'w';
      continued = continued || signals[i] == 'c';
    }
  }
  if (continued) {
    // Stopped and continued from outside: whatever changed the modes meanwhile is undone.
    ::tcsetattr(in_fd_, TCSANOW, &raw_);
  }
  if (resized || continued) resize();
}

void NcursesTerminal::resize() {
  winsize size{};
  if (::ioctl(out_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    ::resizeterm(size.ws_row, size.ws_col);
  }
  rows_ = ::getmaxy(::stdscr);
  cols_ = ::getmaxx(::stdscr);
  layout_ = layout_for(rows_, cols_);
  redraw_all();
}

std::optional<Key> NcursesTerminal::poll_key() {
  pump(0);
  decoder_.expire(now());
  return decoder_.next();
}

std::optional<Key> NcursesTerminal::wait_key(std::optional<milliseconds> timeout) {
  const std::optional<milliseconds> end = timeout ? std::optional(now() + *timeout) : std::nullopt;
  for (;;) {
    const milliseconds t = now();
    decoder_.expire(t);
    if (auto key = decoder_.next()) return key;
    if (end && t >= *end) return std::nullopt;
    std::optional<milliseconds> until = end;
    if (const auto pending = decoder_.deadline()) until = until ? std::min(*until, *pending) : *pending;
    pump(until ? static_cast<int>(std::max<milliseconds::rep>(0, (*until - t).count())) : -1);
  }
}

void NcursesTerminal::pump(int timeout_ms) {
  pollfd fds[2] = {{in_fd_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
  const int ready = ::poll(fds, 2, timeout_ms);
  if (ready <= 0) return;  // nothing yet, or a signal: the caller looks again
  if (fds[1].revents & POLLIN) check_wake();
  if (fds[0].revents & POLLIN) {
    read_input();
  } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    terminal_restore::end_on_hang_up();
  }
}

void NcursesTerminal::read_input() {
  char bytes[256];
  const ssize_t n = ::read(in_fd_, bytes, sizeof bytes);
  if (n > 0) {
    decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), now());
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone (closed window, dropped connection): waiting on
    // it would never end, and reading it again would spin.
    terminal_restore::end_on_hang_up();
  }
}

void NcursesTerminal::discard_typeahead() {
  ::tcflush(in_fd_, TCIFLUSH);
  // Bytes already on their way after the flush are read and dropped too; a
  // key held down cannot keep this going for long.
  for (int reads = 0; reads < 64; ++reads) {
    pollfd fd{in_fd_, POLLIN, 0};
    if (::poll(&fd, 1, 0) <= 0 || !(fd.revents & POLLIN)) break;
    char bytes[256];
    const ssize_t n = ::read(in_fd_, bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) terminal_restore::end_on_hang_up();
  }
  decoder_.clear();
}

void NcursesTerminal::bell() { ::beep(); }

void NcursesTerminal::release_for_handover() {
  write_all(out_fd_, handover_bytes_);
  ::tcsetattr(in_fd_, TCSADRAIN, &cooked_);
  terminal_restore::show_stderr();
  terminal_restore::ignore_break_signals();
}

void NcursesTerminal::resume_after_handover() {
  terminal_restore::install_handlers(wake_write_);
  terminal_restore::hide_stderr();
  ::tcsetattr(in_fd_, TCSADRAIN, &raw_);
  // The terminal's attributes and cursor were reset behind ncurses' back:
  // it is told so, then everything is drawn afresh.
  ::vidattr(A_NORMAL);
  ::curs_set(1);
  redraw_all();
}

}  // namespace platform
