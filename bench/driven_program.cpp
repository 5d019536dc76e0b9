#include "bench/driven_program.h"

namespace bench {

DrivenProgram::DrivenProgram(const std::string& program, const std::vector<std::string>& environment, int rows,
                             int cols, const std::vector<std::string>& arguments)
    : child_(program, environment, rows, cols, arguments), screen_(rows, cols) {}

std::string DrivenProgram::take_output() {
  std::string out;
  out.swap(output_);
  return out;
}

std::size_t DrivenProgram::pump(Clock::time_point deadline, Clock::time_point* arrival) {
  const std::size_t before = output_.size();
  const std::size_t n = child_.read_until(deadline, output_);
  if (n > 0) {
    if (arrival != nullptr) *arrival = Clock::now();
    screen_.feed(std::string_view(output_).substr(before));
  }
  return n;
}

std::optional<Clock::time_point> DrivenProgram::wait_for(const std::function<bool(const TerminalScreen&)>& shown,
                                                         std::chrono::milliseconds timeout) {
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
    if (!previous || c.at - *previous > gap) out.push_back(0);
    out.back() += c.bytes;
    previous = c.at;
  }
  return out;
}

}  // namespace bench
