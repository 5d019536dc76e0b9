// A clock kept in memory: set to any time of day and moved on by whoever
// waits on it (the paper terminal, the tests' scripted terminal), never by
// the machine's time.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.h"

namespace platform {

class MemoryClock : public Clock {
 public:
  void set(int hours, int minutes, int seconds) { ms_ = ((hours * 60 + minutes) * 60 + seconds) * std::int64_t{1000}; }
  void advance(std::chrono::milliseconds by) { ms_ += by.count(); }

  int seconds_since_midnight() override { return static_cast<int>((ms_ / 1000) % seconds_per_day); }
  std::chrono::milliseconds until_next_second() override { return std::chrono::milliseconds(1000 - ms_ % 1000); }

 private:
  std::int64_t ms_ = 12 * 3600 * std::int64_t{1000};  // noon
};

}  // namespace platform
