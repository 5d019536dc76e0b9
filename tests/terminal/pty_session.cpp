#include "pty_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds deadline = 15s;  // generous: CI machines can be slow
constexpr std::chrono::milliseconds slice = 20ms;

int remaining_ms(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

PtySession::PtySession(const Options& options) {
  winsize size{};
  size.ws_row = options.rows;
  size.ws_col = options.cols;
  if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "openpty: " << std::strerror(errno);
    return;
  }
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
  ::tcgetattr(slave_, &initial_);
  if (options.non_blocking) set_non_blocking(true);

  std::string dir = (std::filesystem::temp_directory_path() / "terminal-probe-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return;
  }
  report_dir_ = dir;
  report_path_ = dir + "/reports";
  ::mkfifo(report_path_.c_str(), 0600);
  // Read and write: the FIFO never reads as ended between the probe's reports.
  report_ = ::open(report_path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);

  bool own_locale = false;
  for (const std::string& setting : options.environment) {
    own_locale = own_locale || setting.starts_with("LANG=") || setting.starts_with("LC_");
  }
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view e = *entry;
    if (e.starts_with("TERM=") || e.starts_with("QUILLON_BLOCK=") || e.starts_with("LINES=") ||
        e.starts_with("COLUMNS=")) {
      continue;
    }
    if (own_locale && (e.starts_with("LANG=") || e.starts_with("LC_"))) continue;
    env.emplace_back(e);
  }
  for (const std::string& setting : options.environment) env.push_back(setting);
  if (options.term) env.push_back("TERM=" + *options.term);
  env.push_back("TERMINAL_PROBE_REPORT=" + report_path_);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = TERMINAL_PROBE;
  char* argv[] = {program.data(), nullptr};
  const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);

  pid_ = ::fork();
  if (pid_ == 0) {
    ::setsid();
    if (options.without_terminal) {
      ::dup2(null_fd, 0);
      ::dup2(null_fd, 1);
      ::dup2(slave_, 2);  // the message still reaches the test
    } else {
      ::ioctl(slave_, TIOCSCTTY, 0);
      ::dup2(slave_, 0);
      ::dup2(slave_, 1);
      ::dup2(slave_, 2);
    }
    if (options.closed_descriptor) ::close(*options.closed_descriptor);
    if (options.hang_up_signal_blocked) {
      sigset_t hup;
      sigemptyset(&hup);
      sigaddset(&hup, SIGHUP);
      ::sigprocmask(SIG_BLOCK, &hup, nullptr);  // the mask crosses the exec
    }
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  ::close(null_fd);
  if (pid_ < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
}

PtySession::~PtySession() {
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (master_ >= 0) ::close(master_);
  if (slave_ >= 0) ::close(slave_);
  if (report_ >= 0) ::close(report_);
  if (!report_dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(report_dir_, ignored);
  }
}

termios PtySession::modes() const {
  termios modes{};
  ::tcgetattr(slave_, &modes);
  return modes;
}

void PtySession::set_modes(const termios& modes) { ::tcsetattr(slave_, TCSANOW, &modes); }

bool PtySession::non_blocking() const { return (::fcntl(slave_, F_GETFL) & O_NONBLOCK) != 0; }

void PtySession::set_non_blocking(bool non_blocking) {
  const int flags = ::fcntl(slave_, F_GETFL);
  ::fcntl(slave_, F_SETFL, non_blocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

void PtySession::suspend_output(bool suspended) { ::tcflow(slave_, suspended ? TCOOFF : TCOON); }

void PtySession::type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ADD_FAILURE() << "typing into the terminal: " << std::strerror(errno);
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// A signal is sent once the probe sleeps waiting for a key, which is the
// moment every test means. Under the thread checker this matters: a signal
// that lands between two calls is held back by the checker and may be lost.
void PtySession::wait_until_waiting() const {
  const auto end = Clock::now() + std::chrono::seconds(2);
  const std::string wchan = "/proc/" + std::to_string(pid_) + "/wchan";
  while (Clock::now() < end) {
    std::string where;
    std::getline(std::ifstream(wchan), where);
    if (where.find("poll") != std::string::npos) return;
    ::poll(nullptr, 0, 1);
  }
}

void PtySession::resize(unsigned short rows, unsigned short cols) {
  wait_until_waiting();
  winsize size{};
  size.ws_row = rows;
  size.ws_col = cols;
  ::ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the probe
}

void PtySession::signal(int sig) {
  wait_until_waiting();
  ::kill(pid_, sig);
}

void PtySession::hang_up() {
  wait_until_waiting();
  ::close(master_);
  master_ = -1;
}

bool PtySession::read_output(std::chrono::milliseconds timeout) {
  if (master_ < 0) return false;
  pollfd fd{master_, POLLIN, 0};
  if (::poll(&fd, 1, static_cast<int>(timeout.count())) <= 0 || !(fd.revents & POLLIN)) return false;
  char bytes[4096];
  const ssize_t n = ::read(master_, bytes, sizeof bytes);
  if (n <= 0) return false;
  output_.append(bytes, static_cast<std::size_t>(n));
  return true;
}

std::optional<std::string> PtySession::next_report(std::chrono::milliseconds within, bool read_terminal) {
  const auto end = Clock::now() + std::min(within, deadline);
  for (;;) {
    if (const auto newline = reports_.find('\n'); newline != std::string::npos) {
      std::string line = reports_.substr(0, newline);
      reports_.erase(0, newline + 1);
      return line;
    }
    if (Clock::now() >= end) return std::nullopt;
    // The terminal's output is read meanwhile, so that the probe never
    // blocks on a full terminal.
    pollfd fds[2] = {{report_, POLLIN, 0}, {master_, POLLIN, 0}};
    if (::poll(fds, master_ >= 0 && read_terminal ? 2 : 1, remaining_ms(end)) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      char bytes[512];
      const ssize_t n = ::read(report_, bytes, sizeof bytes);
      if (n > 0) reports_.append(bytes, static_cast<std::size_t>(n));
    }
    if (master_ >= 0 && read_terminal && (fds[1].revents & POLLIN)) read_output(0ms);
  }
}

bool PtySession::wait_output(std::string_view text, std::size_t from) {
  const auto end = Clock::now() + deadline;
  while (output_.find(text, from) == std::string::npos) {
    if (Clock::now() >= end) return false;
    read_output(std::chrono::milliseconds(remaining_ms(end)));
  }
  return true;
}

std::optional<int> PtySession::wait_exit() {
  if (status_) return status_;
  const auto end = Clock::now() + deadline;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      status_ = status;
      while (read_output(0ms)) {
      }
      return status_;
    }
    if (Clock::now() >= end) return std::nullopt;
    // No notice of a child's end can be polled for here: the output is read
    // in short slices until the probe has gone.
    if (!read_output(slice)) {
      if (master_ < 0) {
        pollfd none{-1, 0, 0};
        ::poll(&none, 1, static_cast<int>(slice.count()));
      }
    }
  }
}
