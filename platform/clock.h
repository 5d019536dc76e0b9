// The time of day in whole seconds, as the old clock gave it.
#pragma once

#include <chrono>

namespace platform {

inline constexpr int seconds_per_day = 86400;

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight of the local time of day, 0..86399.
  virtual int seconds_since_midnight() = 0;
  // How long until seconds_since_midnight() next changes; a countdown sleeps this long.
  virtual std::chrono::milliseconds until_next_second() = 0;
};

}  // namespace platform
