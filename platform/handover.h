// Program chaining: the running program ends and another program of the
// suite starts in its place, receiving the CommonBlock.
#pragma once

#include <string_view>

#include "platform/common_block.h"

namespace platform {

class Handover {
 public:
  virtual ~Handover() = default;
  // Whether the suite's directory holds a file named `name` with any
  // extension or none, matched without regard to case. Throws SuiteError
  // when the directory cannot be read.
  virtual bool file_exists(std::string_view name) = 0;
  // Starts the suite's program `name` in place of this one, handing over the
  // block. Never returns on success (only a fake returns, having recorded the
  // hand-over); throws SuiteError when the program cannot be started.
  virtual void start(std::string_view name, const CommonBlock& block) = 0;
};

}  // namespace platform
