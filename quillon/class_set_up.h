// quillon --set-up-class DIRECTORY --teachers GROUP: the administrator's
// whole set-up of a class record, run as root, and its repair when run
// again. It makes the directory (root:quillon, 3770: only the drill
// programs, setgid quillon, create and write files there; sticky: none of
// them can rename or remove another's), gives the teachers' group reading
// through its POSIX ACL and, as the default ACL, through that of every file
// made there later, repairs the students' files already there, and writes
// the configuration file naming the directory and the teachers. Every
// change made is said on one line of `out`; nothing changed says so.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "quillon/command_line.h"

namespace quillon {

struct ClassSetUpPlaces {
  std::filesystem::path config_file;                  // /etc/quillon/quillon.conf
  std::vector<std::filesystem::path> drill_programs;  // checked to be setgid quillon
};

// Returns the exit status: 0 set up, 1 when it could not be (with the
// reason on `err`).
int set_up_class(const ClassSetUpOptions& options, const ClassSetUpPlaces& places, std::ostream& out,
                 std::ostream& err);

}  // namespace quillon
