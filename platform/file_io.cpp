#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::close() { return ::close(std::exchange(fd_, -1)) == 0; }

FileLock::FileLock(const std::filesystem::path& lock_file, std::chrono::milliseconds wait)
    : fd_(::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600)) {
  struct stat st {};
  if (fd_.get() < 0 || ::fstat(fd_.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  std::chrono::milliseconds pause{1};
  for (;;) {
    if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds{32});
  }
}

ReadStatus read_regular_file(const std::filesystem::path& path, std::size_t max_size, std::string& text,
                             int extra_flags, struct stat* info) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extra_flags));
  if (fd.get() < 0) return errno == ENOENT ? ReadStatus::missing : ReadStatus::unusable;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return ReadStatus::unusable;
  if (info != nullptr) *info = st;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return ReadStatus::unusable;
  }
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > max_size) {
    errno = EFBIG;
    return ReadStatus::unusable;
  }
  // Reads of a regular file never block, so O_NONBLOCK can stay set.
  text.clear();
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadStatus::unusable;
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > max_size) {
      errno = EFBIG;
      return ReadStatus::unusable;
    }
  }
  return ReadStatus::read;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool within_size_limit(std::uintmax_t size, std::size_t more) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return size + more <= static_cast<std::uintmax_t>(limit.rlim_cur);
}

bool end_last_line(int fd, std::string_view closing) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (st.st_size == 0) return true;
  char last = 0;
  ssize_t n;
  do {
    n = ::pread(fd, &last, 1, st.st_size - 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1) return false;
  if (last == '\n') return true;
  // A closing the size limit would cut is not begun: half of it would leave
  // the torn line open all the same.
  if (!within_size_limit(static_cast<std::uintmax_t>(st.st_size), closing.size())) {
    errno = EFBIG;
    return false;
  }
  return write_all(fd, closing);
}

bool special_rename(const std::filesystem::path& from, const std::filesystem::path& to, SpecialRename kind) {
#ifdef RENAME_EXCHANGE
  const unsigned flags = kind == SpecialRename::exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
#else
  (void)from;
  (void)to;
  (void)kind;
  errno = ENOSYS;
  return false;
#endif
}

namespace {

// Puts the new file in place of the old one. A rename over an existing file
// makes ext4 write the new file's data out before it returns (its
// auto_da_alloc, a guard for programs that never sync), which is most of the
// cost of a write that need not reach the disk. Such a write swaps the two
// names instead (as atomic for a reader) and then removes the old file under
// the temporary name. A directory in the target's place is never swapped:
// the rename refuses it, as it refuses any replacement it cannot make.
bool put_in_place(const std::string& temp, const std::filesystem::path& target, bool synced) {
  struct stat st {};
  if (!synced && ::lstat(target.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
      special_rename(temp, target, SpecialRename::exchange)) {
    ::unlink(temp.c_str());
    return true;
  }
  return ::rename(temp.c_str(), target.c_str()) == 0;
}

}  // namespace

bool replace_file(const std::filesystem::path& target, std::string_view text, unsigned mode, bool synced) {
  std::string temp = target.string() + ".new.XXXXXX";
  FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return false;
  const bool written = ::fchmod(fd.get(), static_cast<mode_t>(mode)) == 0 && write_all(fd.get(), text) &&
                       (!synced || ::fsync(fd.get()) == 0);
  if (!fd.close() || !written || !put_in_place(temp, target, synced)) {
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return false;
  }
  return true;
}

void remove_stale_new_files(const std::filesystem::path& target, std::chrono::seconds age) {
  const std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
  const std::string prefix = target.filename().string() + ".new.";
  constexpr std::size_t suffix_size = 6;  // mkostemp's XXXXXX
  FileDescriptor dir_fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_fd.get() < 0) return;
  const int listing_fd = ::dup(dir_fd.get());
  DIR* listing = listing_fd >= 0 ? ::fdopendir(listing_fd) : nullptr;
  if (listing == nullptr) {
    if (listing_fd >= 0) ::close(listing_fd);
    return;
  }
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + suffix_size || !name.starts_with(prefix)) continue;
    struct stat st {};
    if (::fstatat(dir_fd.get(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || now.tv_sec - st.st_mtime < age.count()) continue;
    ::unlinkat(dir_fd.get(), entry->d_name, 0);
  }
  ::closedir(listing);
}

std::optional<std::filesystem::path> link_target(const std::filesystem::path& path) {
  // As many links as the kernel follows in one path.
  constexpr int most_links = 40;
  std::filesystem::path at = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    if (links == most_links) {
      errno = ELOOP;
      return std::nullopt;
    }
    std::string to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
    if (n < 0) return std::nullopt;
    if (n == 0 || static_cast<std::size_t>(n) == to.size()) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    to.resize(static_cast<std::size_t>(n));
    at = to.front() == '/' ? std::filesystem::path(to) : at.parent_path() / to;
  }
}

bool make_private_directories(const std::filesystem::path& dir) {
  std::filesystem::path at;
  for (const std::filesystem::path& part : dir) {
    at /= part;
    // The browser's file system answers EINVAL for "/", which is there.
    if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST && !(errno == EINVAL && at == at.root_path())) return false;
  }
  std::error_code ec;
  return std::filesystem::is_directory(dir, ec);
}

std::optional<std::filesystem::path> xdg_base_directory(const char* xdg_value, const char* home,
                                                        const std::filesystem::path& under_home) {
  if (xdg_value != nullptr && xdg_value[0] == '/') return std::filesystem::path(xdg_value);
  if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / under_home;
  return std::nullopt;
}

}  // namespace platform
