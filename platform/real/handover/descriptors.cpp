/*
 * Marks descriptors instead of closing them, so that they stay usable if the exec fails; one
 * kernel call does it, or else a walk over single descriptors.
 */
#include "platform/real/handover/descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <string_view>

namespace platform {

namespace {

void set_close_on_exec(int fd) {
  // A number that is not open gives -1 and is passed over, as the counting loop below needs.
  const int flags = ::fcntl(fd, F_GETFD);
  if (flags >= 0 && (flags & FD_CLOEXEC) == 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

}  // namespace

void mark_descriptors_close_on_exec() {
#ifdef CLOSE_RANGE_CLOEXEC
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  mark_listed_descriptors_close_on_exec();
}

void mark_listed_descriptors_close_on_exec() {
  if (DIR* listing = ::opendir("/proc/self/fd")) {
    while (const dirent* entry = ::readdir(listing)) {
      const std::string_view name = entry->d_name;
      int fd = -1;
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), fd);
      // "." and ".." do not parse as numbers and are skipped; "2" parses but stays open across the
      // exec.
      if (error == std::errc{} && end == name.data() + name.size() && fd > 2) set_close_on_exec(fd);
    }
    ::closedir(listing);  // its own descriptor is among those listed, and goes now
    return;
  }
  rlimit limit{};
  // With no finite limit to go by, 3 to 1023 are tried.
  const rlim_t top = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY ? limit.rlim_cur : 1024;
  for (rlim_t fd = 3; fd < top; ++fd) set_close_on_exec(static_cast<int>(fd));
}

}  // namespace platform
