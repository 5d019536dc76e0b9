#include "platform/terminal.h"

namespace platform {

void Terminal::drop_keys_for(std::chrono::milliseconds duration) {
  using std::chrono::steady_clock;
  const steady_clock::time_point end = steady_clock::now() + duration;
  for (steady_clock::time_point now = steady_clock::now(); now < end; now = steady_clock::now()) {
    // A key ends the wait early; it is dropped and the wait goes on.
    wait_key(std::chrono::ceil<std::chrono::milliseconds>(end - now));
  }
  discard_typeahead();
}

}  // namespace platform
