// What a drill program needs of the student's terminal: show the screen, and
// take keys without ever spinning.
#pragma once

#include <chrono>
#include <optional>

#include "platform/key.h"
#include "platform/screen.h"

namespace platform {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen; only what changed since the last call is sent.
  virtual void present(const Screen& screen) = 0;
  // The next key typed, or none, without waiting.
  virtual std::optional<Key> poll_key() = 0;
  // Sleeps until a key arrives or the timeout passes (no timeout: until a key).
  virtual std::optional<Key> wait_key(std::optional<std::chrono::milliseconds> timeout) = 0;
  // Drops every key typed ahead.
  virtual void discard_typeahead() = 0;
  // Sleeps for `duration` and then drops every key typed before its end, as
  // a program busy all that time would find them discarded. The terminal is
  // served meanwhile as in wait_key(), which this waits with on the steady
  // clock unless a terminal does it its own way.
  virtual void drop_keys_for(std::chrono::milliseconds duration);
  // The terminal's own bell.
  virtual void bell() = 0;
};

}  // namespace platform
