/*
 * Sorts system error numbers into the suite's error kinds and builds the error that reports them.
 */
#include "platform/real/handover/errno_kind.h"

#include <cerrno>
#include <cstring>

namespace platform {

ErrorKind errno_kind(int error_number, FailedOn what) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return what == FailedOn::directory ? ErrorKind::drive_not_ready : ErrorKind::file_not_found;
    case ENOMEDIUM:
    case ESTALE:
      return ErrorKind::drive_not_ready;
    case EIO:
      return ErrorKind::disk_error;
    default:
      return ErrorKind::general;
  }
}

// Returned, not thrown: the caller throws it. The number is a parameter, so a caller with clean-up
// to do first saves errno beforehand.
SuiteError errno_error(int error_number, FailedOn what, std::string_view call, const std::string& path) {
  return SuiteError(errno_kind(error_number, what),
                    std::string(call) + " " + path + ": " + std::strerror(error_number));
}

}  // namespace platform
