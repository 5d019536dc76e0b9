// A small log of what lies behind each error the student is shown: the
// screen keeps its short report, the log keeps the details (the path, the
// system's description, the kind of exception).
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

class ErrorLog {
 public:
  virtual ~ErrorLog() = default;
  // Appends one entry: the report shown on the screen and its details. Never
  // throws and never blocks; an entry that cannot be kept is dropped.
  virtual void record(std::string_view report, std::string_view details) noexcept = 0;
};

// The details of a caught exception: a SuiteError's own text, else the
// exception's type and its text ("std::bad_alloc: std::bad_alloc").
std::string error_details(const std::exception& error);

// Records `error` under `report`; nothing escapes, not even a failure to
// describe the error when memory has run out.
void record_error(ErrorLog& log, std::string_view report, const std::exception& error) noexcept;

}  // namespace platform
