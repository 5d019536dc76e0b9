/*
 * Checks by table how a system error number, together with the thing it failed on, turns into an
 * ErrorKind. The second part matters: ENOENT on a directory is drive_not_ready, but on a program
 * it is file_not_found. EIO gives disk_error for both.
 */
#include "platform/real/handover/errno_kind.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

TEST(ErrnoKind, MapsTheSystemsErrorsOntoTheFourReports) {
  const struct {
    int error_number;
    FailedOn what;
    ErrorKind kind;
  } cases[] = {
      {ENOENT, FailedOn::directory, ErrorKind::drive_not_ready},
      {ENOTDIR, FailedOn::directory, ErrorKind::drive_not_ready},
      {ENOENT, FailedOn::program, ErrorKind::file_not_found},
      {ENOTDIR, FailedOn::program, ErrorKind::file_not_found},
      {ENOMEDIUM, FailedOn::program, ErrorKind::drive_not_ready},
      {ESTALE, FailedOn::directory, ErrorKind::drive_not_ready},
      {EIO, FailedOn::directory, ErrorKind::disk_error},
      {EIO, FailedOn::program, ErrorKind::disk_error},
      {EACCES, FailedOn::program, ErrorKind::general},
      {EACCES, FailedOn::directory, ErrorKind::general},
      {ENOEXEC, FailedOn::program, ErrorKind::general},
      {ELOOP, FailedOn::program, ErrorKind::general},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error_number);
    EXPECT_EQ(errno_kind(c.error_number, c.what), c.kind);
    // The error object must carry the same kind as the plain mapping; the call name and path stay
    // fixed over all rows.
    EXPECT_EQ(errno_error(c.error_number, c.what, "stat", "/x").kind(), c.kind);
  }
}

}  // namespace
}  // namespace platform
