// What a student's terminal sees of the suite's programs, checked alike on
// the build tree and on an installed tree. `program` is a PtyProgram's
// program: a name in the build tree or a path.
#pragma once

#include <termios.h>

#include <filesystem>
#include <string>
#include <vector>

bool same_modes(const termios& a, const termios& b);

// A configuration, state and data directory of the test's own, removed
// afterwards.
class Places {
 public:
  Places();
  ~Places();
  Places(const Places&) = delete;
  Places& operator=(const Places&) = delete;

  // XDG_CONFIG_HOME, XDG_STATE_HOME and XDG_DATA_HOME all in it.
  std::vector<std::string> environment() const;
  bool empty() const;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// Started by hand, without a block: it ends at once with status 0, writes
// nothing, leaves the terminal's modes and makes no file in its
// configuration, state and data directories.
void expect_ends_at_once_untouched(const std::string& program);

// The main menu, key 6 to the geometry program's title screen, Esc to its
// topic menu, Esc back to the main menu and Esc out: status 0, the terminal
// in its modes, the alternate screen left once at the very end.
void expect_round_trip_through_geometry(const std::string& quillon);
