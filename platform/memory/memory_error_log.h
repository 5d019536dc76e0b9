// An error log kept in memory: every entry in order, for the program to
// read back (the worksheet program reports the first one it meets).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/error_log.h"

namespace platform {

class MemoryErrorLog : public ErrorLog {
 public:
  struct Entry {
    std::string report;
    std::string details;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::vector<Entry> entries;

  void record(std::string_view report, std::string_view details) noexcept override {
    entries.push_back({std::string(report), std::string(details)});
  }
};

}  // namespace platform
