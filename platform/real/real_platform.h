// The real platform bundle: takes the terminal over for the program's run
// and gives it back intact on every way out.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// The terminal cannot be used (no terminal, an unknown TERM): the message is
// one line for stderr, the terminal untouched.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RealPlatform {
 public:
  // Takes the terminal over: alternate screen, raw keys, break key inert,
  // signal handlers that restore the terminal. Throws TerminalUnavailable.
  // The error log's lines name `program`.
  static std::unique_ptr<RealPlatform> open(std::string_view program);
  virtual ~RealPlatform() = default;  // restores the terminal
  virtual Platform bundle() = 0;
};

}  // namespace platform
