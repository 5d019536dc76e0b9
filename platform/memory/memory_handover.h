// A hand-over kept in memory: the suite's directory is a set of program
// names (none unless given), and a start runs nothing; it is noted with its
// block, and the program carries on.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/handover.h"

namespace platform {

class MemoryHandover : public Handover {
 public:
  struct Start {
    std::string program;
    CommonBlock block;
  };

  std::set<std::string> files;  // the programs the suite's directory holds
  std::vector<std::string> lookups;
  std::vector<Start> starts;

  bool file_exists(std::string_view name) override {
    lookups.emplace_back(name);
    return files.count(std::string(name)) > 0;
  }

  void start(std::string_view name, const CommonBlock& block) override {
    if (files.count(std::string(name)) == 0) throw SuiteError(ErrorKind::file_not_found, "no such program");
    starts.push_back({std::string(name), block});
  }
};

}  // namespace platform
