// The four kinds of failure a drill program reports, and the one exception
// type that carries them. Platform failures are mapped onto these kinds where
// they happen; the drill framework turns them into the report on its menu.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

enum class ErrorKind {
  file_not_found,   // a program of the suite is missing
  drive_not_ready,  // the suite's directory cannot be reached
  disk_error,       // an input/output error
  general,          // anything else
};

class SuiteError : public std::runtime_error {
 public:
  SuiteError(ErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  ErrorKind kind() const { return kind_; }

 private:
  ErrorKind kind_;
};

}  // namespace platform
