/*
 * Runs a program on a pseudo-terminal and keeps a model of its screen in step with its output.
 * Reads go through pump(), which feeds the new bytes to the screen; wait_for(), wait_quiet() and
 * collect() are loops around it that differ in what ends them. Nothing is read between these
 * calls, so the screen is only as fresh as the last of them.
 */
#include "bench/driven_program.h"

namespace bench {

namespace {

pty::Launch launch(const std::string& program, const std::vector<std::string>& environment, int rows, int cols,
                   const std::vector<std::string>& arguments) {
  pty::Launch l;
  l.path = program;
  l.arguments = {program};
  l.arguments.insert(l.arguments.end(), arguments.begin(), arguments.end());
  l.environment = environment;
  l.rows = static_cast<unsigned short>(rows);
  l.cols = static_cast<unsigned short>(cols);
  return l;
}

}  // namespace

DrivenProgram::DrivenProgram(const std::string& program, const std::vector<std::string>& environment, int rows,
                             int cols, const std::vector<std::string>& arguments)
    : child_(launch(program, environment, rows, cols, arguments)), screen_(rows, cols) {}

std::string DrivenProgram::take_output() { return child_.take_output(); }

Clock::time_point DrivenProgram::send(const std::string& keys) {
  const Clock::time_point now = Clock::now();
  child_.type(keys);
  return now;
}

std::size_t DrivenProgram::pump(Clock::time_point deadline, Clock::time_point* arrival) {
  // The log may still hold earlier bytes, so only the part after this mark is fed: with 300 bytes
  // held and 40 read, the screen gets bytes 300 to 339. The arrival is stamped before feeding,
  // which keeps parsing time out of it.
  const std::size_t before = child_.output().size();
  const std::size_t n = child_.read_until(deadline);
  if (n > 0) {
    if (arrival != nullptr) *arrival = Clock::now();
    screen_.feed(std::string_view(child_.output()).substr(before));
  }
  return n;
}

std::optional<Clock::time_point> DrivenProgram::wait_for(const std::function<bool(const TerminalScreen&)>& shown,
                                                         std::chrono::milliseconds timeout) {
  // A screen that already matches returns at once, without a read. An empty result below means
  // either a timeout or an ended program.
  if (shown(screen_)) return Clock::now();
  const Clock::time_point deadline = Clock::now() + timeout;
  while (Clock::now() < deadline && !child_.closed()) {
    Clock::time_point arrival;
    if (pump(deadline, &arrival) > 0 && shown(screen_)) return arrival;
  }
  return std::nullopt;
}

DrivenProgram::Quiet DrivenProgram::wait_quiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  Quiet result;
  const Clock::time_point deadline = Clock::now() + timeout;
  Clock::time_point last = Clock::now();
  while (!child_.closed()) {
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return result;
    // The quiet span starts again at each chunk: with 100 ms, output at 40 ms moves the end to 140
    // ms. If the timeout comes first, reached stays false, but the bytes and last arrival gathered
    // so far are still returned.
    const Clock::time_point quiet_end = last + quiet;
    Clock::time_point arrival;
    const std::size_t n = pump(std::min(quiet_end, deadline), &arrival);
    if (n > 0) {
      result.bytes += n;
      result.last_output = arrival;
      last = arrival;
    } else if (Clock::now() >= quiet_end) {
      result.reached = true;
      return result;
    }
  }
  result.reached = true;
  return result;
}

std::vector<Chunk> DrivenProgram::collect(std::chrono::milliseconds duration,
                                          const std::function<void(const Chunk&, const TerminalScreen&)>& each) {
  std::vector<Chunk> chunks;
  const Clock::time_point deadline = Clock::now() + duration;
  while (Clock::now() < deadline && !child_.closed()) {
    Clock::time_point arrival;
    const std::size_t n = pump(deadline, &arrival);
    if (n > 0) {
      chunks.push_back({arrival, n});
      if (each) each(chunks.back(), screen_);
    }
  }
  return chunks;
}

std::vector<std::size_t> bursts(const std::vector<Chunk>& chunks, std::chrono::milliseconds gap) {
  std::vector<std::size_t> out;
  std::optional<Clock::time_point> previous;
  for (const Chunk& c : chunks) {
    // The gap is measured from the previous chunk, not from the start of the burst. With a gap of
    // 200 ms, chunks of 10, 5 and 5 bytes at 0, 150 and 300 ms and 22 bytes at 1000 ms give {20,
    // 22}.
    if (!previous || c.at - *previous > gap) out.push_back(0);
    out.back() += c.bytes;
    previous = c.at;
  }
  return out;
}

}  // namespace bench
