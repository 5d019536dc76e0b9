// A program on a pseudo-terminal together with the screen its output draws:
// send keys, wait (always with a deadline) until the screen shows something
// or the output goes quiet, and count the bytes on the way.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/terminal_screen.h"
#include "tests/pty/pty_process.h"

namespace bench {

using Clock = pty::Clock;
using Millis = std::chrono::duration<double, std::milli>;

// One read's worth of output and when it arrived.
struct Chunk {
  Clock::time_point at;
  std::size_t bytes;
};

class DrivenProgram {
 public:
  DrivenProgram(const std::string& program, const std::vector<std::string>& environment, int rows, int cols,
                const std::vector<std::string>& arguments = {});

  pty::PtyProcess& child() { return child_; }
  const TerminalScreen& screen() const { return screen_; }
  // Everything read since the last take_output().
  std::string take_output();

  // Types the bytes of one key (or several); returns the time just before they were written.
  Clock::time_point send(const std::string& keys);

  // Reads until `shown` holds for the screen, or `timeout` passes. Returns
  // the arrival time of the output that made it hold (now, if it already did).
  std::optional<Clock::time_point> wait_for(const std::function<bool(const TerminalScreen&)>& shown,
                                            std::chrono::milliseconds timeout);

  // Reads until nothing has arrived for `quiet`, or `timeout` passes.
  // Returns the arrival time of the last output (none if nothing came), or
  // none as well when the timeout ended it.
  struct Quiet {
    bool reached = false;
    std::optional<Clock::time_point> last_output;
    std::size_t bytes = 0;
  };
  Quiet wait_quiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

  // Reads everything that arrives for `duration`, chunk by chunk; `each`
  // sees the screen after every chunk.
  std::vector<Chunk> collect(std::chrono::milliseconds duration,
                             const std::function<void(const Chunk&, const TerminalScreen&)>& each = {});

 private:
  std::size_t pump(Clock::time_point deadline, Clock::time_point* arrival);

  pty::PtyProcess child_;
  TerminalScreen screen_;
};

// Chunks closer together than `gap` taken as one burst of output: the bytes of each burst.
std::vector<std::size_t> bursts(const std::vector<Chunk>& chunks, std::chrono::milliseconds gap);

}  // namespace bench
