// Where the benchmark finds the suite's programs and what it hands them: the
// environment of a student's xterm, a settings block, and a configuration
// directory of its own so that nothing of the user's is read or written.
#pragma once

#include <string>
#include <vector>

#include "platform/common_block.h"

namespace bench {

inline constexpr int terminal_rows = 25;
inline constexpr int terminal_cols = 80;

class Suite {
 public:
  // `bin_dir` holds geometry-drills and quillon. Makes the configuration directory.
  explicit Suite(std::string bin_dir);
  ~Suite();  // removes the configuration directory
  Suite(const Suite&) = delete;
  Suite& operator=(const Suite&) = delete;

  std::string program(const std::string& name) const { return bin_dir_ + "/" + name; }
  // The settings of a student starting geometry on its first topic.
  static platform::CommonBlock geometry_block();
  // This process's environment with the terminal, locale, configuration
  // directory and block of the suite put in.
  std::vector<std::string> environment(const platform::CommonBlock& block) const;
  // The same with no block: a program started by hand, as from a shell.
  std::vector<std::string> environment() const;

 private:
  std::string bin_dir_;
  std::string config_dir_;
};

// The directory of the running benchmark program.
std::string own_directory();

}  // namespace bench
