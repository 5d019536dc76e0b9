/*
 * Runs both marking functions on two fresh duplicates, one low and one at 200 or above, and checks
 * that these gain FD_CLOEXEC while 0, 1 and 2 keep their state.
 */
#include "platform/real/handover/descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

// On a closed descriptor fcntl returns -1, which masks to non-zero, so a closed standard
// descriptor still compares equal before and after.
int close_on_exec(int fd) { return ::fcntl(fd, F_GETFD) & FD_CLOEXEC; }

TEST(Descriptors, EveryOneAboveTheStandardThreeIsMarkedCloseOnExec) {
  for (void (*mark)() : {mark_descriptors_close_on_exec, mark_listed_descriptors_close_on_exec}) {
    const int standard[] = {close_on_exec(0), close_on_exec(1), close_on_exec(2)};
    const int opened = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(opened, 0);
    const int stray = ::fcntl(opened, F_DUPFD, 3);  // above the standard three even when one is closed
    const int far = ::fcntl(opened, F_DUPFD, 200);
    ::close(opened);
    // F_DUPFD clears the flag on the copy, so a flag seen later was set by mark().
    ASSERT_EQ(close_on_exec(stray), 0);
    mark();
    EXPECT_NE(close_on_exec(stray), 0);
    EXPECT_NE(close_on_exec(far), 0);
    for (int fd = 0; fd < 3; ++fd) EXPECT_EQ(close_on_exec(fd), standard[fd]) << fd;
    ::close(stray);
    ::close(far);
  }
}

}  // namespace
}  // namespace platform
