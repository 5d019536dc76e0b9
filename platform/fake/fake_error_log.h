// An error log for tests: every entry kept in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/error_log.h"

namespace platform {

class FakeErrorLog : public ErrorLog {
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
