#include <cstdlib>
#include <string>

#include "platform/real/handover/exec_handover.h"

namespace platform {

// The variables are removed once read, so that nothing this program starts
// on its own inherits a block meant for this program.
Arrival receive_block() {
  Arrival arrival;
  if (std::getenv(terminal_handed_over_variable) != nullptr) {
    arrival.terminal_handed_over = true;
    ::unsetenv(terminal_handed_over_variable);
  }
  const char* value = std::getenv(block_variable);
  if (value == nullptr) return arrival;
  const std::string text = value;
  ::unsetenv(block_variable);
  if (std::optional<CommonBlock> block = decode_block(text, &arrival.reason)) {
    arrival.kind = Arrival::Kind::block;
    arrival.block = std::move(*block);
  } else {
    arrival.kind = Arrival::Kind::malformed;
  }
  return arrival;
}

}  // namespace platform
