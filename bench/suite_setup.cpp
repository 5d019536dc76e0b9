/*
 * Prepares what the benchmarked programs run with: a temporary directory that lives as long as the
 * Suite, and an environment built from this process's own. Inherited entries that could alter the
 * programs' behaviour are filtered out first, then fixed values are appended. The overload taking
 * a block builds on the plain one and adds the encoded settings.
 */
#include "bench/suite_setup.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/fake/sample_block.h"

extern char** environ;

namespace bench {

namespace {

// Settings of the environment that would change what the programs do.
bool replaced(std::string_view entry) {
  // Entries ending in "=" match one variable exactly; the others are prefixes for a family, as
  // "LC_" is for LC_ALL and LC_CTYPE. "TERM=" does not cover TERMINFO, which needs its own entry.
  static constexpr std::string_view names[] = {
      "TERM=",          "LANG=",  "LC_",      "QUILLON_BLOCK=", "XDG_CONFIG_HOME=", "XDG_STATE_HOME=",
      "XDG_DATA_HOME=", "LINES=", "COLUMNS=", "TERMINFO",       "NCURSES_",         "ESCDELAY="};
  for (std::string_view name : names) {
    if (entry.substr(0, name.size()) == name) return true;
  }
  return false;
}

}  // namespace

Suite::Suite(std::string bin_dir) : bin_dir_(std::move(bin_dir)) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-bench.XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so pattern is the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  config_dir_ = pattern;
}

Suite::~Suite() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  std::filesystem::remove_all(config_dir_, ignored);
}

platform::CommonBlock Suite::geometry_block() {
  platform::CommonBlock b = platform::sample_block();
  b.sound_flag = "N";
  b.time_limit = 30;
  return b;
}

std::vector<std::string> Suite::environment() const {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    // Dropping the old entry matters: with two entries of one name, a lookup commonly finds the
    // first, the inherited one.
    if (!replaced(*e)) env.emplace_back(*e);
  }
  env.emplace_back("TERM=xterm-256color");
  env.emplace_back("LC_ALL=C.UTF-8");
  // The settings, the error log and the results of the topics the runs end.
  for (const char* place : {"XDG_CONFIG_HOME=", "XDG_STATE_HOME=", "XDG_DATA_HOME="}) {
    env.emplace_back(place + config_dir_);
  }
  return env;
}

std::vector<std::string> Suite::environment(const platform::CommonBlock& block) const {
  std::vector<std::string> env = environment();
  env.emplace_back("QUILLON_BLOCK=" + platform::encode_block(block));
  return env;
}

std::string own_directory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Falls back to the current directory when the link cannot be read.
  if (error) return ".";
  return self.parent_path().string();
}

}  // namespace bench
