#include "platform/real/real_clock.h"

#include <ctime>

namespace platform {

// Both readings come from the same clock, so that a countdown woken just past
// a second's change reads the new second (time() may read a coarser clock
// that has not reached it yet).
int RealClock::seconds_since_midnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const int leap_second_folded = local.tm_sec > 59 ? 59 : local.tm_sec;
  return (local.tm_hour * 60 + local.tm_min) * 60 + leap_second_folded;
}

std::chrono::milliseconds RealClock::until_next_second() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // One millisecond past the change, so that a waiter wakes to the new second.
  return std::chrono::milliseconds(1000 - now.tv_nsec / 1000000 + 1);
}

}  // namespace platform
