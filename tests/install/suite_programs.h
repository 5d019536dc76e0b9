// The programs of the suite as the build lists them, and what a command prints.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> suite_programs() {
  std::vector<std::string> names;
  std::istringstream list(SUITE_PROGRAMS);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

// What `command` (run by the shell) prints on stdout and stderr together,
// and its exit status.
struct Printed {
  std::string text;
  int status = -1;
};
Printed run(const std::string& command);
