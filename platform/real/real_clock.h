// The machine's clock: the local time of day.
#pragma once

#include "platform/clock.h"

namespace platform {

class RealClock : public Clock {
 public:
  int seconds_since_midnight() override;
  std::chrono::milliseconds until_next_second() override;
};

}  // namespace platform
