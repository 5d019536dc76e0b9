// The terminal's description from the system's terminal database only, in a
// process that holds the class file.
//
// terminfo's library looks a terminal type up in TERMINFO, in ~/.terminfo
// (through HOME) and in TERMINFO_DIRS before the system's directories, in
// any process whose group is its real one, as a drill program's is once it
// has given the group up. While the class file's descriptor is held, the
// process parses no file the student can name: those settings are set aside
// for the look-up and put back after it. A program that holds no class file
// (the main menu, a drill program without a class) keeps the student's own
// terminal descriptions.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SystemTerminfoOnly {
 public:
  // Sets the settings aside when `holding` (the class file); else does nothing.
  // Changes the environment: made while the process has no other thread.
  explicit SystemTerminfoOnly(bool holding);
  ~SystemTerminfoOnly();  // puts them back as they were
  SystemTerminfoOnly(const SystemTerminfoOnly&) = delete;
  SystemTerminfoOnly& operator=(const SystemTerminfoOnly&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> set_aside_;
};

}  // namespace platform
