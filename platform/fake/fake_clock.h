// A clock for tests: the in-memory clock, set to any time of day and
// advanced by the fake terminal while the program waits.
#pragma once

#include "platform/memory/memory_clock.h"

namespace platform {

using FakeClock = MemoryClock;

}  // namespace platform
