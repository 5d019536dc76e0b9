// A program of the suite running on a pseudo-terminal of its own, driven like
// a student's terminal: keys written to the master side, the program's output
// read back with a deadline on every read. The child is killed and reaped when
// the object goes away.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

class PtyChild {
 public:
  // Starts `program` (a full path) with `arguments` on a new pseudo-terminal
  // of rows x cols with the given environment ("NAME=value" entries).
  PtyChild(const std::string& program, const std::vector<std::string>& environment, int rows, int cols,
           const std::vector<std::string>& arguments = {});
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }

  // Writes the bytes of one key (or several); returns the time just before the write.
  Clock::time_point send(const std::string& bytes);

  // Waits for output until `deadline`; appends what arrived to `out`. Returns
  // the number of bytes read: 0 at the deadline or once the program's side
  // is closed (closed() tells which).
  std::size_t read_until(Clock::time_point deadline, std::string& out);
  bool closed() const { return closed_; }

  // Kills the program if it still runs and reaps it.
  void stop();

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool closed_ = false;
  Clock::time_point started_;
};

// Kills every child still running; safe in a signal handler.
void kill_all_children();

}  // namespace bench
