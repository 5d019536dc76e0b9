// A hand-over for tests: a set of files the suite's directory holds, and a
// record of every program that would have been started, with its block.
#pragma once

#include <exception>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/handover.h"

namespace platform {

class FakeHandover : public Handover {
 public:
  struct Start {
    std::string program;
    CommonBlock block;
  };

  // By default the main menu program is there and starts.
  std::set<std::string> files{"QUILLON"};
  std::optional<ErrorKind> lookup_error;  // the look-up fails so
  std::optional<ErrorKind> start_error;   // the start fails so (after a successful look-up)
  std::exception_ptr start_exception;     // or throws this, whatever it is
  std::vector<std::string> lookups;
  std::vector<Start> starts;

  bool file_exists(std::string_view name) override {
    lookups.emplace_back(name);
    if (lookup_error) throw SuiteError(*lookup_error, "look-up failed");
    return files.count(std::string(name)) > 0;
  }

  void start(std::string_view name, const CommonBlock& block) override {
    if (start_exception) std::rethrow_exception(start_exception);
    if (start_error) throw SuiteError(*start_error, "start failed");
    if (files.count(std::string(name)) == 0) throw SuiteError(ErrorKind::file_not_found, "no such program");
    starts.push_back({std::string(name), block});
  }
};

}  // namespace platform
