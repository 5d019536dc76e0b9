#include "platform/real/terminal/tty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/real/real_platform.h"
#include "platform/real/terminal/terminal_codes.h"
#include "platform/real/terminal/terminal_restore.h"

namespace platform {

namespace {

using std::chrono::milliseconds;

milliseconds now() {
  return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Made non-blocking again from outside (the open file is shared): the
      // rest of the frame waits for room instead of being cut off.
      pollfd room{fd, POLLOUT, 0};
      ::poll(&room, 1, -1);
      continue;
    }
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A terminal left non-blocking by an earlier program would cut frames off
// wherever its output is full: it is used blocking, and given back as found.
void make_blocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// The terminal's size as it reports it; the terminfo entry's where it cannot.
std::pair<int, int> terminal_size(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) return {size.ws_row, size.ws_col};
  return {std::max(terminfo_number("lines"), 0), std::max(terminfo_number("cols"), 0)};
}

}  // namespace

TtyTerminal::TtyTerminal() {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    in_fd_ = STDIN_FILENO;
    out_fd_ = STDOUT_FILENO;
  } else {
    own_fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (own_fd_ < 0) throw TerminalUnavailable("Quillon Drills must be started in a terminal.");
    in_fd_ = out_fd_ = own_fd_;
  }
  bool terminfo_loaded = false;
  const auto give_up = [&](const std::string& why) {
    if (terminfo_loaded) unload_terminfo();
    terminal_restore::remove_handlers();
    if (wake_read_ >= 0) ::close(wake_read_);
    if (wake_write_ >= 0) ::close(wake_write_);
    if (own_fd_ >= 0) ::close(own_fd_);
    throw TerminalUnavailable(why);
  };

  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    give_up("The terminal type is not known: TERM is not set (for example TERM=xterm-256color).");
  }
  if (::tcgetattr(in_fd_, &cooked_) != 0)
    give_up("The terminal's settings cannot be read: " + std::string(std::strerror(errno)) + ".");

  int wake[2];
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
    give_up("No pipe for signals: " + std::string(std::strerror(errno)) + ".");
  wake_read_ = wake[0];
  wake_write_ = wake[1];
  terminal_restore::install_handlers(wake_write_);

  // The locale stays the C library's own: characters are drawn as UTF-8
  // whatever the locale says, by the renderer, and typed keys are decoded
  // here too, so nothing reads its character type; and the numbers the drills
  // print and read keep their decimal point whatever the student's language.
  // Only the terminal's description is taken from ncurses, not its screen
  // handling: a curses screen queues start-up sequences of its own and sends
  // them when it chooses, on some terminals only as it is deleted, after the
  // terminal has been given back. Everything sent here is sent by this class.
  if (!terminfo_library_loaded()) {
    give_up(std::string("terminfo's library ") + terminfo_library_name + " is not installed (Debian: libtinfo6).");
  }
  if (!load_terminfo(term, out_fd_)) {
    give_up("The terminal type \"" + std::string(term) +
            "\" is not known here: set TERM to the terminal's type (for example TERM=xterm-256color).");
  }
  terminfo_loaded = true;
  TerminalCodes codes = codes_from_terminfo();
  if (codes.cup.empty()) give_up("The terminal type \"" + std::string(term) + "\" cannot show a full screen.");

  // What gives the terminal back is settled before anything is changed.
  handover_bytes_ = give_back_bytes(codes, false);
  terminal_restore::prepare(in_fd_, out_fd_, cooked_, give_back_bytes(codes, true));
  bell_ = terminfo_string("bel");

  take_over_modes();
  terminal_restore::hide_stderr();
  // The alternate screen, and the cursor keys in their normal mode, which is
  // what the key decoder expects first.
  send(terminfo_string("smcup") + terminfo_string("rmkx"));

  const auto [rows, cols] = terminal_size(out_fd_);
  renderer_.emplace(std::move(codes), rows, cols);
}

TtyTerminal::~TtyTerminal() {
  // The restore bytes end the program on every way out.
  terminal_restore::restore_terminal();
  terminal_restore::remove_handlers();
  unload_terminfo();
  ::close(wake_read_);
  ::close(wake_write_);
  if (own_fd_ >= 0) ::close(own_fd_);
}

void TtyTerminal::take_over_modes() {
  // Raw: no signal from Ctrl+C, Ctrl+Z or Ctrl+\, no flow control, no echo,
  // Return read as CR, and all eight bits of every byte, for typed UTF-8;
  // line feeds and carriage returns sent as they are.
  termios modes = cooked_;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL);
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR | OCRNL | ONOCR | ONLRET);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
  modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  ::tcsetattr(in_fd_, TCSANOW, &modes);
  make_blocking(in_fd_);
  make_blocking(out_fd_);
  if (::tcgetattr(in_fd_, &raw_) != 0) raw_ = modes;
}

void TtyTerminal::send(std::string_view bytes) {
  // Part of it lost: what the terminal shows is not known any more.
  if (!write_all(out_fd_, bytes) && renderer_) renderer_->forget();
}

void TtyTerminal::present(const Screen& screen) {
  check_wake();
  wanted_ = screen;
  have_wanted_ = true;
  send(renderer_->frame(wanted_));
}

void TtyTerminal::redraw_all() {
  renderer_->forget();
  if (renderer_->layout().fits && !have_wanted_) {
    // Nothing presented yet: the terminal is blanked all the same.
    send(renderer_->blank());
    return;
  }
  send(renderer_->frame(wanted_));
}

void TtyTerminal::check_wake() {
  char signals[64];
  bool resized = false;
  bool continued = false;
  for (;;) {
    const ssize_t n = ::read(wake_read_, signals, sizeof signals);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;  // all taken
    // The pipe no longer reads (its write end is this object's own): the
    // loop could only spin on it, deaf to resizes. The terminal is over.
    if (n <= 0) terminal_restore::end_on_hang_up();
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

void TtyTerminal::resize() {
  const auto [rows, cols] = terminal_size(out_fd_);
  renderer_->resize(rows, cols);
  redraw_all();
}

std::optional<Key> TtyTerminal::poll_key() {
  pump(0);
  decoder_.expire(now());
  return decoder_.next();
}

std::optional<Key> TtyTerminal::wait_key(std::optional<milliseconds> timeout) {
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

void TtyTerminal::pump(int timeout_ms) {
  pollfd fds[2] = {{in_fd_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
  const int ready = ::poll(fds, 2, timeout_ms);
  if (ready <= 0) return;  // nothing yet, or a signal: the caller looks again
  // A descriptor of the loop closed or broken would be reported at once on
  // every poll: it ends the terminal as a hang-up does, never a spin.
  if (fds[1].revents & POLLIN) {
    check_wake();
  } else if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    terminal_restore::end_on_hang_up();
  }
  if (fds[0].revents & POLLIN) {
    read_input();
  } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    terminal_restore::end_on_hang_up();
  }
}

void TtyTerminal::read_input() {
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

void TtyTerminal::discard_typeahead() {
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

void TtyTerminal::bell() { send(bell_.empty() ? std::string_view("\a") : std::string_view(bell_)); }

void TtyTerminal::release_for_handover() {
  write_all(out_fd_, handover_bytes_);
  ::tcsetattr(in_fd_, TCSADRAIN, &cooked_);
  terminal_restore::give_back_file_flags();
  terminal_restore::show_stderr();
  terminal_restore::ignore_break_signals();
}

void TtyTerminal::resume_after_handover() {
  terminal_restore::install_handlers(wake_write_);
  terminal_restore::hide_stderr();
  ::tcsetattr(in_fd_, TCSADRAIN, &raw_);
  make_blocking(in_fd_);
  make_blocking(out_fd_);
  // The terminal's attributes and cursor were reset meanwhile: everything is
  // drawn afresh.
  redraw_all();
}

}  // namespace platform
