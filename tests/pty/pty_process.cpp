/*
 * Runs a program on a pseudo-terminal and talks to it through the non-blocking master descriptor.
 * The constructor opens the terminal, forks and executes; after that, read_until is the one place
 * that reads, and it appends to the output that wait_output searches and wait_exit drains. The end
 * shows in two separate ways: closed_ when the master has no more to give, status_ when the
 * process has been reaped. A process-wide table of child ids, filled after the fork and cleared by
 * stop(), lets kill_all work without any PtyProcess at hand.
 */
#include "tests/pty/pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace pty {

namespace {

// The children alive, for a watchdog that kills them when a run overstays.
constexpr std::size_t max_children = 16;
// A slot holding 0 is free. The slots are atomic so that kill_all can read them from a signal
// handler without a lock.
std::array<std::atomic<pid_t>, max_children> live_children{};

void remember_child(pid_t pid) {
  for (auto& slot : live_children) {
    // Set afresh for each slot: a failed exchange overwrites it with the value found there.
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, pid)) return;
  }
}

void forget_child(pid_t pid) {
  for (auto& slot : live_children) {
    pid_t expected = pid;
    if (slot.compare_exchange_strong(expected, 0)) return;
  }
}

// A setting without '=' is its own name: find gives npos and substr takes the whole.
std::string_view name_of(std::string_view setting) { return setting.substr(0, setting.find('=')); }

// Sleeps in poll(2) until `deadline`, rounded up so that a deadline less
// than a millisecond away still waits; -1 on an error.
int poll_until(pollfd* fd, Clock::time_point deadline) {
  // The cast cuts toward zero: 0.4 ms left counts as 0 and sleeps 1 ms, while a deadline 5 ms past
  // gives -5 and polls without sleeping.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return ::poll(fd, fd == nullptr ? 0 : 1, left < 0 ? 0 : static_cast<int>(left) + 1);
}

}  // namespace

void kill_all() {
  for (auto& slot : live_children) {
    const pid_t pid = slot.load();
    if (pid > 0) ::kill(pid, SIGKILL);
  }
}

std::vector<std::string> environment_with(const std::vector<std::string>& settings,
                                          const std::function<bool(std::string_view setting)>& dropped) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view setting = *entry;
    if (!dropped || !dropped(setting)) env.emplace_back(setting);
  }
  for (const std::string& setting : settings) {
    // The entries compared include those pushed by earlier rounds, which is how the last of two
    // settings with one name wins.
    std::erase_if(env, [&](const std::string& e) { return name_of(e) == name_of(setting); });
    env.push_back(setting);
  }
  return env;
}

PtyProcess::PtyProcess(const Launch& launch) {
  // Everything the child needs is made before the fork: between fork and
  // exec it only arranges its descriptors.
  std::vector<std::string> arguments = launch.arguments;
  if (arguments.empty()) arguments.push_back(launch.path);
  std::vector<char*> argv;
  // argv and envp point into the strings' own buffers, so neither vector of strings may change
  // from here until execve.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = launch.environment;
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());
  envp.push_back(nullptr);
  const std::string failed = "exec " + launch.path + " failed\n";

  winsize size{};
  size.ws_row = launch.rows;
  size.ws_col = launch.cols;
  started_ = Clock::now();
  int slave = -1;
  if (::openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  }
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  ::fcntl(slave, F_SETFD, FD_CLOEXEC);
  // The modes are read before the program runs: a program that starts fast
  // may have made the terminal raw by the time fork() returns.
  ::tcgetattr(slave, &initial_);

  pid_ = ::fork();
  if (pid_ < 0) {
    // Kept first, since close() may overwrite errno.
    const int error = errno;
    ::close(slave);
    throw std::runtime_error(std::string("fork: ") + std::strerror(error));
  }
  if (pid_ == 0) {
    ::close(master_);
    if (launch.arrange) {
      launch.arrange(slave);
    } else if (::login_tty(slave) != 0) {
      ::_exit(127);
    }
    ::execve(launch.path.c_str(), argv.data(), envp.data());
    // Reached only when execve fails. After login_tty descriptor 2 is the terminal, so the message
    // arrives in the output the caller reads, and the exit code is 127, as from a shell that finds
    // no command.
    [[maybe_unused]] const ssize_t n = ::write(2, failed.data(), failed.size());
    ::_exit(127);
  }
  remember_child(pid_);
  if (launch.keep_terminal) {
    terminal_ = slave;
  } else {
    ::close(slave);
  }
}

PtyProcess::~PtyProcess() {
  stop();
  if (master_ >= 0) ::close(master_);
  if (terminal_ >= 0) ::close(terminal_);
}

termios PtyProcess::modes() const {
  termios now{};
  ::tcgetattr(terminal_ >= 0 ? terminal_ : master_, &now);
  return now;
}

bool PtyProcess::type(std::string_view bytes) {
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
  while (!bytes.empty()) {
    const ssize_t n = master_ < 0 ? -1 : ::write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      return false;
    } else {
      if (Clock::now() >= deadline) return false;
      // Waits 10 ms at a time at most, then tries the write again whatever poll reported, so the
      // two seconds are checked often.
      pollfd p{master_, POLLOUT, 0};
      poll_until(&p, std::min(deadline, Clock::now() + std::chrono::milliseconds(10)));
    }
  }
  return true;
}

void PtyProcess::resize(unsigned short rows, unsigned short cols) {
  winsize size{};
  size.ws_row = rows;
  size.ws_col = cols;
  ::ioctl(master_, TIOCSWINSZ, &size);
}

void PtyProcess::hang_up() {
  if (master_ >= 0) ::close(master_);
  // With -1 here read_until returns 0 at once and the destructor does not close the descriptor a
  // second time.
  master_ = -1;
}

std::size_t PtyProcess::read_until(Clock::time_point deadline) {
  if (closed_ || master_ < 0) return 0;
  for (;;) {
    pollfd p{master_, POLLIN, 0};
    const int r = poll_until(&p, deadline);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return 0;
    char buffer[16384];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      output_.append(buffer, static_cast<std::size_t>(n));
      return static_cast<std::size_t>(n);
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (Clock::now() >= deadline) return 0;
      continue;
    }
    // EIO: the program's side of the terminal is closed.
    closed_ = true;
    return 0;
  }
}

// Leaves output_ empty, so offsets for wait_output count from 0 again.
std::string PtyProcess::take_output() { return std::exchange(output_, {}); }

bool PtyProcess::wait_output(std::string_view text, std::size_t from, Clock::time_point deadline) {
  // Searches the collected output, not the last piece, so a text split over two reads is found.
  while (output_.find(text, from) == std::string::npos) {
    if (Clock::now() >= deadline || closed_ || master_ < 0) return false;
    read_until(deadline);
  }
  return true;
}

std::optional<int> PtyProcess::wait_exit(Clock::time_point deadline, bool read_output) {
  constexpr auto slice = std::chrono::milliseconds(20);
  while (!status_) {
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
      // A child can be reaped once only; the status is kept so that later calls return it and
      // stop() does not wait again.
      status_ = status;
      while (read_until(Clock::now()) > 0) {
      }  // what the program wrote before it ended
      break;
    }
    if (pid_ <= 0 || Clock::now() >= deadline) break;
    // No notice of a child's end can be polled for here: the output is read
    // in short slices, which keeps it flowing, until the program has gone.
    const Clock::time_point end = std::min(deadline, Clock::now() + slice);
    // Once the terminal is closed read_until returns at once, so the slice is slept here; without
    // that the loop would spin until the exit.
    if (!read_output || (read_until(end) == 0 && (closed_ || master_ < 0))) poll_until(nullptr, end);
  }
  return status_;
}

void PtyProcess::stop() {
  if (pid_ <= 0) return;
  if (!status_) {
    int status = 0;
    // 0 means that the child still runs. It is not reaped yet, so its id cannot have passed to
    // another process before the kill.
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  forget_child(pid_);
  // Makes a second call, such as the destructor's after an explicit stop(), do nothing.
  pid_ = -1;
}

}  // namespace pty
