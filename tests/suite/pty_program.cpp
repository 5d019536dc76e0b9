#include "tests/suite/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {
constexpr auto deadline = std::chrono::seconds(10);
}

PtyProgram::PtyProgram(const std::string& program, const std::vector<std::string>& environment,
                       std::optional<int> closed, const std::vector<std::string>& arguments) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const bool named = program.find('/') == std::string::npos;
  const std::string path = named ? std::string(SUITE_BIN_DIR) + "/" + program : program;
  const std::string name = program.substr(program.rfind('/') + 1);
  // The modes are read before the program runs: a program that starts fast
  // may have made the terminal raw by the time forkpty() returns.
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  tcgetattr(master_, &initial_);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    close(master_);
    if (login_tty(slave) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("QUILLON_BLOCK");
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    if (closed) close(*closed);
    std::vector<char*> argv{const_cast<char*>(name.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(slave);
}

PtyProgram::~PtyProgram() {
  if (!status_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtyProgram::type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PtyProgram::resize(unsigned short rows, unsigned short cols) {
  winsize size{};
  size.ws_row = rows;
  size.ws_col = cols;
  ioctl(master_, TIOCSWINSZ, &size);
}

bool PtyProgram::read_some(int timeout_ms) {
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool PtyProgram::wait_output(std::string_view text, std::size_t from) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (output_.find(text, from) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    read_some(static_cast<int>(left.count()));
  }
  return true;
}

std::optional<int> PtyProgram::wait_exit() {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!status_ && std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      while (read_some(0)) {
      }  // what the program wrote before it ended
      break;
    }
    read_some(20);  // keeps the program's output flowing while it ends
  }
  return status_;
}

termios PtyProgram::modes() const {
  termios now{};
  tcgetattr(master_, &now);
  return now;
}
