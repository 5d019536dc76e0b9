// Runs a piece of a test in a child process as a user without privileges:
// as root (where permissions do not hold) the child becomes the user
// "nobody" first. What the piece writes to `out` comes back as text.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace testing_support {

inline constexpr uid_t nobody = 65534;

struct ChildRun {
  int status = -1;  // the piece's return value; -1 when the child failed
  std::string out;
};

// `piece` in a child process; 255 from it stands for a child that failed.
inline ChildRun run_in_child(const std::function<int(int out_fd)>& piece) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    ::_exit(piece(pipe_fds[1]) & 0xff);
  }
  ::close(pipe_fds[1]);
  ChildRun run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    run.out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) != 255) {
    run.status = WEXITSTATUS(status);
  }
  return run;
}

inline ChildRun run_unprivileged(const std::function<int(int out_fd)>& piece) {
  return run_in_child([&](int out_fd) {
    if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) return 255;
    return piece(out_fd) & 0x7f;
  });
}

}  // namespace testing_support
