/*
 * Starts a program on a 25 by 80 pseudo-terminal and bounds each wait for it. launch() turns the
 * constructor's arguments into the pty::Launch that process_ is built from. Both waits then go to
 * process_, each with a fresh ten-second deadline.
 */
#include "tests/suite/pty_program.h"

#include <unistd.h>
#include <utmp.h>

#include <chrono>

namespace {

constexpr auto deadline = std::chrono::seconds(10);

pty::Launch launch(const std::string& program, const std::vector<std::string>& environment, std::optional<int> closed,
                   const std::vector<std::string>& arguments) {
  pty::Launch l;
  const bool named = program.find('/') == std::string::npos;
  l.path = named ? std::string(SUITE_BIN_DIR) + "/" + program : program;
  // Without a '/', rfind gives npos and npos + 1 wraps to 0, so the whole name is kept; a path
  // keeps its last part.
  l.arguments = {program.substr(program.rfind('/') + 1)};
  l.arguments.insert(l.arguments.end(), arguments.begin(), arguments.end());
  std::vector<std::string> settings{"TERM=xterm-256color"};
  settings.insert(settings.end(), environment.begin(), environment.end());
  l.environment = pty::environment_with(settings, [](std::string_view s) {
    return s.starts_with("QUILLON_BLOCK=") || s.starts_with("QUILLON_TERMINAL_HANDED_OVER=");
  });
  l.rows = 25;
  l.cols = 80;
  l.arrange = [closed](int terminal) {
    // login_tty puts the terminal on descriptors 0, 1 and 2, so closing one before it would be
    // undone.
    if (::login_tty(terminal) != 0) ::_exit(127);
    if (closed) ::close(*closed);
  };
  return l;
}

}  // namespace

PtyProgram::PtyProgram(const std::string& program, const std::vector<std::string>& environment,
                       std::optional<int> closed, const std::vector<std::string>& arguments)
    : process_(launch(program, environment, closed, arguments)) {}

bool PtyProgram::wait_output(std::string_view text, std::size_t from) {
  return process_.wait_output(text, from, pty::Clock::now() + deadline);
}

std::optional<int> PtyProgram::wait_exit() { return process_.wait_exit(pty::Clock::now() + deadline); }
