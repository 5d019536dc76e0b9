#include "platform/real/terminal/terminal_restore.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace platform::terminal_restore {

namespace {

constexpr std::array<int, 4> ending_signals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array<int, 5> crash_signals = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr std::array<int, 2> wake_signals = {SIGWINCH, SIGCONT};

// Everything the handlers use, set before they are installed.
struct Plan {
  int tty_fd = -1;
  int out_fd = -1;
  int tty_flags = -1;  // the file status flags found (O_NONBLOCK among them); -1: unknown
  int out_flags = -1;
  termios cooked{};
  std::array<char, 1024> bytes{};
  std::size_t length = 0;
};
Plan plan;
volatile sig_atomic_t armed = 0;
bool prepared = false;
void (*restore_hook)() = nullptr;
volatile sig_atomic_t wake_fd = -1;
int saved_stderr = -1;

struct Previous {
  bool installed = false;
  std::array<struct sigaction, NSIG> actions{};
  std::terminate_handler terminate = nullptr;
};
Previous previous;

// How long the bytes that give the terminal back may wait for a terminal
// that takes none (its output stopped by Ctrl+S, a stuck connection): an
// ending signal must end the program within a second all the same.
constexpr int restore_wait_ms = 300;

long long now_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Writes without blocking, waiting for room up to `wait_ms` in all; what does
// not fit by then is dropped. A terminal with no room for them (a stuck
// connection, the rest of the frames still queued for it) has its queued
// output discarded first, once, and gets the whole text: the unseen end of a
// screen about to be left matters less than the terminal's own screen and
// cursor given back. Async-signal-safe.
void write_bounded(int fd, const char* const text, const std::size_t text_length, int wait_ms) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && !(flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const long long end = now_ms() + wait_ms;
  const char* data = text;
  std::size_t length = text_length;
  bool flushed = false;
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n > 0) {
      data += n;
      length -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) break;
    if (!flushed && ::tcflush(fd, TCOFLUSH) == 0) {
      // What of the text went already was discarded with the rest.
      flushed = true;
      data = text;
      length = text_length;
      continue;
    }
    const long long left = end - now_ms();
    if (left <= 0) break;
    pollfd room{fd, POLLOUT, 0};
    if (::poll(&room, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
  }
  if (flags >= 0 && !(flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags);
}

// Ends the program the way `sig` itself would, so that whoever started it
// (a shell, a script) learns which signal it was: the terminal given back,
// the signal's own action put back, and the signal raised again.
[[noreturn]] void end_by_signal(int sig) {
  restore_terminal(sig == SIGHUP);
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(sig, &default_action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::raise(sig);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);  // in its handler the signal is blocked until here
  ::_exit(128 + sig);                              // not reached: the signal's default action ends the program first
}

void on_ending_signal(int sig) { end_by_signal(sig); }

void on_crash(int sig, siginfo_t* info, void*) {
  restore_terminal();
  ::sigaction(sig, &previous.actions[static_cast<std::size_t>(sig)], nullptr);
  // A fault happens again when the handler returns, now under the previous
  // handler; a signal that was sent (abort, kill) is sent again.
  if (info == nullptr || info->si_code <= 0) ::raise(sig);
}

void on_wake(int sig) {
  const int saved_errno = errno;
  const char c = sig == SIGWINCH ? 'w' : 'c';
  if (wake_fd >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(wake_fd, &c, 1);  // a full pipe already wakes
  }
  errno = saved_errno;
}

// A program that calls exit() past the objects that own the terminal still
// gives it back; a forked child that exits leaves its parent's terminal alone.
pid_t owner = 0;
void restore_at_exit() {
  if (::getpid() == owner) restore_terminal();
}

void on_terminate() {
  restore_terminal();
  if (previous.terminate != nullptr) previous.terminate();
  std::abort();
}

sigset_t handled_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : ending_signals) sigaddset(&set, sig);
  for (int sig : crash_signals) sigaddset(&set, sig);
  for (int sig : wake_signals) sigaddset(&set, sig);
  return set;
}

void set_action(int sig, const struct sigaction& action) {
  struct sigaction old {};
  ::sigaction(sig, &action, &old);
  if (!previous.installed) previous.actions[static_cast<std::size_t>(sig)] = old;
}

}  // namespace

void prepare(int tty_fd, int out_fd, const termios& cooked, std::string_view bytes) {
  armed = 0;
  prepared = true;
  plan.tty_fd = tty_fd;
  plan.out_fd = out_fd;
  plan.tty_flags = ::fcntl(tty_fd, F_GETFL);
  plan.out_flags = ::fcntl(out_fd, F_GETFL);
  plan.cooked = cooked;
  plan.length = bytes.size() < plan.bytes.size() ? bytes.size() : plan.bytes.size();
  std::memcpy(plan.bytes.data(), bytes.data(), plan.length);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the plan is complete before a handler may use it
  armed = 1;
}

bool prepared_in_this_program() { return prepared; }

void restore_terminal(bool hung_up) {
  // An ending signal that landed half-way would find the terminal half given
  // back and end the program there: the handled signals wait until the
  // restore is complete (inside their handlers they are blocked already).
  const sigset_t handled = handled_signals();
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &handled, &before);
  if (armed) {
    armed = 0;
    // After a hang-up nobody may be reading: the bytes go if there is room,
    // else they are dropped at once.
    write_bounded(plan.out_fd, plan.bytes.data(), plan.length, hung_up ? 0 : restore_wait_ms);
    if (restore_hook != nullptr) restore_hook();
    ::tcsetattr(plan.tty_fd, TCSANOW, &plan.cooked);
    give_back_file_flags();
    show_stderr();
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void give_back_file_flags() {
  if (plan.tty_flags >= 0) ::fcntl(plan.tty_fd, F_SETFL, plan.tty_flags);
  if (plan.out_flags >= 0 && plan.out_fd != plan.tty_fd) ::fcntl(plan.out_fd, F_SETFL, plan.out_flags);
}

void set_restore_hook(void (*hook)()) { restore_hook = hook; }

void end_on_hang_up() { end_by_signal(SIGHUP); }

void install_handlers(int pipe_fd) {
  wake_fd = pipe_fd;
  const sigset_t mask = handled_signals();

  struct sigaction ending {};
  ending.sa_handler = on_ending_signal;
  ending.sa_mask = mask;
  for (int sig : ending_signals) set_action(sig, ending);

  struct sigaction crash {};
  crash.sa_sigaction = on_crash;
  crash.sa_flags = SA_SIGINFO;
  crash.sa_mask = mask;
  for (int sig : crash_signals) set_action(sig, crash);

  struct sigaction wake {};
  wake.sa_handler = on_wake;
  wake.sa_flags = SA_RESTART;
  wake.sa_mask = mask;
  for (int sig : wake_signals) set_action(sig, wake);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  set_action(SIGTSTP, ignore);
  // A write past the file size limit (ulimit -f, limits.conf) fails with
  // EFBIG, as one on a full disk fails, instead of killing the program with
  // the terminal raw.
  set_action(SIGXFSZ, ignore);

  static const bool exit_registered = std::atexit(restore_at_exit) == 0;
  (void)exit_registered;
  owner = ::getpid();

  const std::terminate_handler old = std::set_terminate(on_terminate);
  if (!previous.installed) previous.terminate = old;
  previous.installed = true;
}

void remove_handlers() {
  if (!previous.installed) return;
  for (int sig : ending_signals) ::sigaction(sig, &previous.actions[static_cast<std::size_t>(sig)], nullptr);
  for (int sig : crash_signals) ::sigaction(sig, &previous.actions[static_cast<std::size_t>(sig)], nullptr);
  for (int sig : wake_signals) ::sigaction(sig, &previous.actions[static_cast<std::size_t>(sig)], nullptr);
  ::sigaction(SIGTSTP, &previous.actions[SIGTSTP], nullptr);
  ::sigaction(SIGXFSZ, &previous.actions[SIGXFSZ], nullptr);
  std::set_terminate(previous.terminate);
  previous.installed = false;
  wake_fd = -1;
}

void ignore_break_signals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (int sig : {SIGINT, SIGQUIT, SIGTSTP}) ::sigaction(sig, &ignore, nullptr);
}

void hide_stderr() {
  if (saved_stderr < 0) saved_stderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_stderr < 0) return;  // no stderr to protect
  const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) return;
  ::dup2(null_fd, STDERR_FILENO);
  ::close(null_fd);
}

void show_stderr() {
  if (saved_stderr >= 0) ::dup2(saved_stderr, STDERR_FILENO);
}

}  // namespace platform::terminal_restore
