#include <cstdlib>
#include <string>

#include "platform/real/handover/exec_handover.h"

namespace platform {

// The variable is removed once read, so that nothing this program starts on
// its own inherits a block meant for this program.
Arrival receive_block() {
  Arrival arrival;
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
