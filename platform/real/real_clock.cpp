#include "platform/real/real_clock.h"

#include <algorithm>
#include <ctime>

namespace platform {

int RealClock::seconds_since_midnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_hour * 60 + local.tm_min) * 60 + std::min(local.tm_sec, 59);
}

std::chrono::milliseconds RealClock::until_next_second() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // One millisecond past the change, so that a waiter wakes to the new second.
  return std::chrono::milliseconds(1000 - now.tv_nsec / 1000000 + 1);
}

}  // namespace platform
