// A built program of the suite run in a pseudo-terminal of the test's own:
// keys are typed into it, its output is read from the master side. Every
// wait has a deadline and sleeps in poll(2).
#pragma once

#include <termios.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pty/pty_process.h"

class PtyProgram {
 public:
  // Starts build/bin/<program> (or `program` itself when it is a path, one
  // with a '/') with these settings added to the environment,
  // and with descriptor `closed` (0, 1 or 2) closed, as `2>&-` would.
  // `arguments` follow the program's name on its command line.
  PtyProgram(const std::string& program, const std::vector<std::string>& environment,
             std::optional<int> closed = std::nullopt, const std::vector<std::string>& arguments = {});

  void type(std::string_view bytes) { process_.type(bytes); }
  // Gives the terminal a new size; the program is sent SIGWINCH.
  void resize(unsigned short rows, unsigned short cols) { process_.resize(rows, cols); }
  // Reads until the output past `from` holds `text`; false when it does not come in time.
  bool wait_output(std::string_view text, std::size_t from = 0);
  // The exit status once the program has ended; none when it does not end in time.
  std::optional<int> wait_exit();
  const std::string& output() const { return process_.output(); }
  // The modes of the terminal now, and before the program started.
  termios modes() const { return process_.modes(); }
  const termios& initial_modes() const { return process_.initial_modes(); }

 private:
  pty::PtyProcess process_;
};
