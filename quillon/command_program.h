// The main() of the main menu's commands that are programs of their own
// (quillon-report, quillon-class-set-up, which quillon starts in its place
// so that its own start loads neither drawing libraries nor libacl): the
// command line read as quillon reads it, the command run on standard
// output and error whose every write is checked, and exit status 1 when a
// write or a close failed.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "quillon/command_line.h"

namespace quillon {

// `action`: the one the program is for; another is refused with `other`.
int run_command_program(int argc, char** argv, CommandLine::Action action, std::string_view other,
                        const std::function<int(const CommandLine&, std::ostream& out, std::ostream& err)>& run);

}  // namespace quillon
