// The four kinds of failure a drill program reports, and the one exception
// type that carries them. Platform failures are mapped onto these kinds where
// they happen; the drill framework turns them into the report on its menu,
// and the details go to the error log (platform/error_log.h).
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
  // `details` say what failed where: the call, the path and the system's own
  // description of the error ("execve /usr/lib/quillon/quillon: Exec format
  // error"). The report shows only the kind.
  SuiteError(ErrorKind kind, const std::string& details) : std::runtime_error(details), kind_(kind) {}
  ErrorKind kind() const { return kind_; }
  const char* details() const { return what(); }

 private:
  ErrorKind kind_;
};

}  // namespace platform
