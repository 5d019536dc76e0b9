// How a failure of the machine shows to the student: a system error number
// turned into one of the four kinds of report.
#pragma once

#include <string>
#include <string_view>

#include "platform/error.h"

namespace platform {

// What the failing call was about. A missing entry means a missing drive
// when it is the suite's directory, and a missing program when it is a
// program file.
enum class FailedOn { directory, program };

// ENOENT, ENOTDIR        directory: drive_not_ready; program: file_not_found
// ENOMEDIUM, ESTALE      drive_not_ready (no medium, a network share gone)
// EIO                    disk_error
// anything else          general (EACCES, ENOEXEC, ELOOP, ENOMEM, ...)
ErrorKind errno_kind(int error_number, FailedOn what);

// A SuiteError of the mapped kind whose details name the failed call, the
// path and the system's own description of the error:
// "execve /opt/quillon/quillon: Permission denied".
SuiteError errno_error(int error_number, FailedOn what, std::string_view call, const std::string& path);

}  // namespace platform
