// An error log for tests: the in-memory one, every entry kept in order.
#pragma once

#include "platform/memory/memory_error_log.h"

namespace platform {

using FakeErrorLog = MemoryErrorLog;

}  // namespace platform
