#include "platform/real/class_file.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/results_file.h"

namespace platform {

namespace {

ClassFileOpening opened_at_start_up;
bool held = false;

// The group gone from all three places, or the program ends here.
void give_up_group(gid_t real) {
  gid_t r = 0, e = 0, s = 0;
  if (::setresgid(real, real, real) != 0 || ::getresgid(&r, &e, &s) != 0 || r != real || e != real || s != real) {
    std::fputs("quillon: could not give up the group of the class results\n", stderr);
    std::_Exit(1);
  }
}

// Opens (creating it when missing) <dir>/<the real user's number> while the
// program's own group is in effect: the one use of that group.
int open_with_group(int dir_fd, const std::string& name, gid_t program_group) {
  if (::setresgid(static_cast<gid_t>(-1), program_group, static_cast<gid_t>(-1)) != 0) return -1;
  constexpr int flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::openat(dir_fd, name.c_str(), flags | O_CREAT | O_EXCL, class_file_mode);
  if (fd >= 0) {
    // Created by this call: exactly the class mode, past the umask.
    ::fchmod(fd, class_file_mode);
  } else if (errno == EEXIST) {
    fd = ::openat(dir_fd, name.c_str(), flags);
  }
  return fd;
}

ClassFileOpening open_class_file(const char* config_file, gid_t real_group, gid_t program_group) {
  ClassFileOpening opening;
  const std::optional<std::filesystem::path> dir = class_results_directory(config_file);
  if (!dir) return opening;
  opening.state = ClassFileOpening::State::refused;
  const int dir_fd = ::open(dir->c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir_fd < 0) return opening;
  struct stat dir_info {};
  const bool stat_ok = ::fstat(dir_fd, &dir_info) == 0;
  const ClassDirectoryKind kind = stat_ok ? class_directory_kind(dir_info) : ClassDirectoryKind::unsafe;
  if (kind == ClassDirectoryKind::old_set_up) opening.state = ClassFileOpening::State::old_set_up;
  // The directory must be the program's group's: no other group's is used.
  if (kind != ClassDirectoryKind::set_up || dir_info.st_gid != program_group || program_group == real_group) {
    ::close(dir_fd);
    return opening;
  }
  const uid_t user = ::getuid();
  const int fd = open_with_group(dir_fd, class_file_name(user), program_group);
  ::close(dir_fd);
  give_up_group(real_group);
  if (fd < 0) return opening;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_uid != user ||
      info.st_gid != dir_info.st_gid) {
    ::close(fd);
    return opening;
  }
  opening.state = ClassFileOpening::State::opened;
  opening.fd = fd;
  return opening;
}

}  // namespace

void open_class_file_at_start_up(const char* config_file) {
  const gid_t real_group = ::getgid();
  const gid_t program_group = ::getegid();
  // Set aside (kept only as the saved group) while the configuration is read.
  if (::setresgid(static_cast<gid_t>(-1), real_group, static_cast<gid_t>(-1)) != 0) give_up_group(real_group);
  opened_at_start_up = open_class_file(config_file, real_group, program_group);
  give_up_group(real_group);
  held = opened_at_start_up.state == ClassFileOpening::State::opened;
  // Neither the student nor a process of theirs (the tone process) may
  // trace this one or open its descriptors through /proc.
  if (held && ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
    std::fputs("quillon: could not protect the class results\n", stderr);
    std::_Exit(1);
  }
}

bool holds_class_file() { return held; }

ClassFileOpening take_class_file() { return std::exchange(opened_at_start_up, ClassFileOpening{}); }

}  // namespace platform
