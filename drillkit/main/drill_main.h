// The main() of every drill program: make sure descriptors 0 to 2 are open,
// receive the block, end at once without
// one, open the real terminal, run the drill, and hand the terminal back.
#pragma once

#include "drillkit/module.h"

namespace drillkit {

// Returns the program's exit status.
int drill_main(const char* program_name, Module& module);

}  // namespace drillkit
