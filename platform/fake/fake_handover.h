// A hand-over for tests: the in-memory one (a set of files the suite's
// directory holds, and a record of every program that would have been
// started, with its block), which a test can make fail.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "platform/error.h"
#include "platform/memory/memory_handover.h"

namespace platform {

class FakeHandover : public MemoryHandover {
 public:
  // By default the main menu program is there and starts.
  FakeHandover() { files.insert("QUILLON"); }

  std::optional<ErrorKind> lookup_error;  // the look-up fails so
  std::optional<ErrorKind> start_error;   // the start fails so (after a successful look-up)
  std::exception_ptr start_exception;     // or throws this, whatever it is

  bool file_exists(std::string_view name) override {
    if (lookup_error) {
      lookups.emplace_back(name);
      throw SuiteError(*lookup_error, "look-up failed");
    }
    return MemoryHandover::file_exists(name);
  }

  void start(std::string_view name, const CommonBlock& block) override {
    if (start_exception) std::rethrow_exception(start_exception);
    if (start_error) throw SuiteError(*start_error, "start failed");
    MemoryHandover::start(name, block);
  }
};

}  // namespace platform
