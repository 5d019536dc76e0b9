/*
 * Starts a program on its own pseudo-terminal, writes keys to the master side and reads output
 * back until a deadline. The constructor forks and lists the pid in live_children; stop(), which
 * the destructor also calls, ends and reaps the child and takes it off the list. The objects share
 * that list so that kill_all_children() can reach their programs from a signal handler.
 */
#include "bench/pty_child.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bench {

namespace {

// The children alive, for the watchdog that kills them when a run overstays.
constexpr std::size_t max_children = 16;
// 0 marks a free slot. The slots are atomic because a signal handler may read them while the
// program is changing them.
std::array<std::atomic<pid_t>, max_children> live_children{};

void remember_child(pid_t pid) {
  for (auto& slot : live_children) {
    // A failed exchange writes the pid it found into this variable, so it is set to 0 anew for
    // each slot.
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

}  // namespace

void kill_all_children() {
  for (auto& slot : live_children) {
    const pid_t pid = slot.load();
    if (pid > 0) ::kill(pid, SIGKILL);
  }
}

PtyChild::PtyChild(const std::string& program, const std::vector<std::string>& environment, int rows, int cols,
                   const std::vector<std::string>& arguments) {
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  struct winsize size {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  started_ = Clock::now();
  pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid_ == 0) {
    ::execve(argv[0], argv.data(), envp.data());
    // Reached only when execve() fails. Standard error is the new terminal here, so the parent
    // reads the message as program output.
    const char message[] = "quillon-bench: exec failed\n";
    [[maybe_unused]] const ssize_t n = ::write(2, message, sizeof message - 1);
    ::_exit(127);
  }
  // Listed first, so the watchdog can reach the child. Close-on-exec then keeps the master out of
  // programs started later, and non-blocking mode lets send() and read_until() keep to their
  // deadlines.
  remember_child(pid_);
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  // The size once more from this side, as a terminal window reports it.
  ::ioctl(master_, TIOCSWINSZ, &size);
}

PtyChild::~PtyChild() {
  stop();
  if (master_ >= 0) ::close(master_);
}

Clock::time_point PtyChild::send(const std::string& bytes) {
  const Clock::time_point now = Clock::now();
  std::size_t done = 0;
  const Clock::time_point deadline = now + std::chrono::seconds(2);
  while (done < bytes.size() && Clock::now() < deadline) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      break;
    } else {
      struct pollfd p {
        master_, POLLOUT, 0
      };
      ::poll(&p, 1, 10);
    }
  }
  return now;
}

std::size_t PtyChild::read_until(Clock::time_point deadline, std::string& out) {
  if (closed_) return 0;
  for (;;) {
    // A deadline passed by a millisecond or more gives a negative value and a poll without
    // waiting, so output already there is still read.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    struct pollfd p {
      master_, POLLIN, 0
    };
    // Round up so that a deadline less than a millisecond away still waits.
    const int r = ::poll(&p, 1, left < 0 ? 0 : static_cast<int>(left) + 1);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return 0;
    char buffer[16384];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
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

void PtyChild::stop() {
  // pid_ is -1 after the first call, so the destructor may follow an explicit stop().
  if (pid_ <= 0) return;
  int status = 0;
  // 0 means still running; a program that has already ended is reaped by this very call and needs
  // no kill.
  if (::waitpid(pid_, &status, WNOHANG) == 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  forget_child(pid_);
  pid_ = -1;
}

}  // namespace bench
