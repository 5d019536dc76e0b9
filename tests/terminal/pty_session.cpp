#include "pty_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using pty::Clock;

constexpr std::chrono::milliseconds deadline = 15s;  // generous: CI machines can be slow

int remaining_ms(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

PtySession::PtySession(const Options& options) {
  std::string dir = (std::filesystem::temp_directory_path() / "terminal-probe-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
  report_dir_ = dir;
  report_path_ = dir + "/reports";
  ::mkfifo(report_path_.c_str(), 0600);
  // Read and write: the FIFO never reads as ended between the probe's reports.
  report_ = ::open(report_path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);

  bool own_locale = false;
  for (const std::string& setting : options.environment) {
    own_locale = own_locale || setting.starts_with("LANG=") || setting.starts_with("LC_");
  }
  std::vector<std::string> settings = options.environment;
  if (options.term) settings.push_back("TERM=" + *options.term);
  settings.push_back("TERMINAL_PROBE_REPORT=" + report_path_);

  pty::Launch launch;
  launch.path = TERMINAL_PROBE;
  launch.environment = pty::environment_with(settings, [own_locale](std::string_view e) {
    return e.starts_with("TERM=") || e.starts_with("QUILLON_BLOCK=") || e.starts_with("LINES=") ||
           e.starts_with("COLUMNS=") || (own_locale && (e.starts_with("LANG=") || e.starts_with("LC_")));
  });
  launch.rows = options.rows;
  launch.cols = options.cols;
  launch.keep_terminal = true;
  const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  launch.arrange = [&options, null_fd](int terminal) {
    // The open file is shared with this side: the terminal is non-blocking
    // for the test as well, as an earlier program would have left it.
    if (options.non_blocking) ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);
    ::setsid();
    if (options.without_terminal) {
      ::dup2(null_fd, 0);
      ::dup2(null_fd, 1);
      ::dup2(terminal, 2);  // the message still reaches the test
    } else {
      ::ioctl(terminal, TIOCSCTTY, 0);
      ::dup2(terminal, 0);
      ::dup2(terminal, 1);
      ::dup2(terminal, 2);
    }
    if (options.closed_descriptor) ::close(*options.closed_descriptor);
    if (options.hang_up_signal_blocked) {
      sigset_t hup;
      sigemptyset(&hup);
      sigaddset(&hup, SIGHUP);
      ::sigprocmask(SIG_BLOCK, &hup, nullptr);  // the mask crosses the exec
    }
  };
  process_ = std::make_unique<pty::PtyProcess>(launch);
  ::close(null_fd);
}

PtySession::~PtySession() {
  process_.reset();
  if (report_ >= 0) ::close(report_);
  if (!report_dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(report_dir_, ignored);
  }
}

void PtySession::set_modes(const termios& modes) { ::tcsetattr(process_->terminal(), TCSANOW, &modes); }

bool PtySession::non_blocking() const { return (::fcntl(process_->terminal(), F_GETFL) & O_NONBLOCK) != 0; }

void PtySession::set_non_blocking(bool non_blocking) {
  const int flags = ::fcntl(process_->terminal(), F_GETFL);
  ::fcntl(process_->terminal(), F_SETFL, non_blocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

void PtySession::suspend_output(bool suspended) { ::tcflow(process_->terminal(), suspended ? TCOOFF : TCOON); }

void PtySession::type(std::string_view bytes) {
  if (!process_->type(bytes)) ADD_FAILURE() << "typing into the terminal: " << std::strerror(errno);
}

// A signal is sent once the probe sleeps waiting for a key, which is the
// moment every test means. Under the thread checker this matters: a signal
// that lands between two calls is held back by the checker and may be lost.
void PtySession::wait_until_waiting() const {
  const auto end = Clock::now() + std::chrono::seconds(2);
  const std::string wchan = "/proc/" + std::to_string(process_->pid()) + "/wchan";
  while (Clock::now() < end) {
    std::string where;
    std::getline(std::ifstream(wchan), where);
    if (where.find("poll") != std::string::npos) return;
    ::poll(nullptr, 0, 1);
  }
}

void PtySession::resize(unsigned short rows, unsigned short cols) {
  wait_until_waiting();
  process_->resize(rows, cols);  // the kernel sends SIGWINCH to the probe
}

void PtySession::signal(int sig) {
  wait_until_waiting();
  ::kill(process_->pid(), sig);
}

void PtySession::hang_up() {
  wait_until_waiting();
  process_->hang_up();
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
    const int master = process_->master();
    pollfd fds[2] = {{report_, POLLIN, 0}, {master, POLLIN, 0}};
    if (::poll(fds, master >= 0 && read_terminal ? 2 : 1, remaining_ms(end)) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      char bytes[512];
      const ssize_t n = ::read(report_, bytes, sizeof bytes);
      if (n > 0) reports_.append(bytes, static_cast<std::size_t>(n));
    }
    if (master >= 0 && read_terminal && (fds[1].revents & POLLIN)) process_->read_until(Clock::now());
  }
}

bool PtySession::wait_output(std::string_view text, std::size_t from) {
  return process_->wait_output(text, from, Clock::now() + deadline);
}

std::optional<int> PtySession::wait_exit(bool read_terminal) {
  return process_->wait_exit(Clock::now() + deadline, read_terminal);
}
