// A program started on a pseudo-terminal of the caller's own, as a student's
// terminal runs it: keys typed into the master side, the program's output
// read back with a deadline on every wait (each wait sleeps in poll(2)), and
// the program killed and reaped when the object goes away. The tests and the
// benchmarks drive the built programs through it.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pty {

using Clock = std::chrono::steady_clock;

// This process's environment with `settings` ("NAME=value") in place of any
// of the same name (a later setting in place of an earlier one), and without
// the inherited settings for which `dropped` holds.
std::vector<std::string> environment_with(const std::vector<std::string>& settings,
                                          const std::function<bool(std::string_view setting)>& dropped = {});

struct Launch {
  std::string path;                      // the program to execute
  std::vector<std::string> arguments;    // its command line, its name first; none: the path alone
  std::vector<std::string> environment;  // the whole of its environment
  unsigned short rows = 25;
  unsigned short cols = 80;
  // Runs in the child between fork and exec and makes the terminal side
  // `terminal` the child's. Unset: it becomes the child's controlling
  // terminal and its standard input, output and error, as login_tty(3) does.
  std::function<void(int terminal)> arrange;
  // The terminal side stays open here as well (terminal()), for its modes
  // and flags; the master then never reads as closed.
  bool keep_terminal = false;
};

class PtyProcess {
 public:
  explicit PtyProcess(const Launch& launch);
  ~PtyProcess();
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Just before the terminal was opened.
  Clock::time_point started() const { return started_; }
  // The modes of the terminal before the program started, and now.
  const termios& initial_modes() const { return initial_; }
  termios modes() const;
  // The terminal side kept open here (Launch::keep_terminal), or -1.
  int terminal() const { return terminal_; }
  int master() const { return master_; }

  // Writes all of `bytes`, waiting while the terminal's input is full, for
  // two seconds at most; false when not all of them were written.
  bool type(std::string_view bytes);
  // Gives the terminal a new size; the kernel sends the program SIGWINCH.
  void resize(unsigned short rows, unsigned short cols);
  // Closes the master side: the terminal hangs up, as when a window is closed.
  void hang_up();

  // Waits for output until `deadline` and appends what arrives to output().
  // Returns the number of bytes read: 0 at the deadline, or once the
  // program's side of the terminal is closed (closed() tells which).
  std::size_t read_until(Clock::time_point deadline);
  bool closed() const { return closed_; }
  const std::string& output() const { return output_; }
  // Everything read since the last take_output().
  std::string take_output();
  // Reads until the output past `from` holds `text`; false when it does not come by `deadline`.
  bool wait_output(std::string_view text, std::size_t from, Clock::time_point deadline);
  // The wait status once the program has ended, with what it wrote before
  // it ended read; none when it does not end by `deadline`. `read_output`
  // false: nothing is read until it has ended, as from a terminal that is stuck.
  std::optional<int> wait_exit(Clock::time_point deadline, bool read_output = true);

  // Kills the program if it still runs and reaps it.
  void stop();

 private:
  int master_ = -1;
  int terminal_ = -1;
  pid_t pid_ = -1;
  bool closed_ = false;
  std::optional<int> status_;
  std::string output_;
  termios initial_{};
  Clock::time_point started_;
};

// Kills every program still running on a PtyProcess; safe in a signal handler.
void kill_all();

}  // namespace pty
