#include "platform/real/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace platform {

namespace {

// As many links as the kernel follows in one path.
constexpr int most_links = 40;

bool in_group(gid_t gid) {
  if (::getegid() == gid) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

// Whether the permission bits give the user write access: the owner's
// bits for its owner and for root, the group's for a member of its group,
// the others' for anyone else.
bool may_write(const struct stat& st) {
  const uid_t user = ::geteuid();
  if (user == 0 || st.st_uid == user) return (st.st_mode & S_IWUSR) != 0;
  if (in_group(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

// The permissions of a new file: the usual ones under the user's umask.
unsigned new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::deque<std::string> parts_of(std::string_view path) {
  std::deque<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

std::string joined(const std::string& dir, const std::string& part) {
  if (dir.empty()) return part;
  return dir.back() == '/' ? dir + part : dir + "/" + part;
}

// A descriptor of the walk, moved from step to step.
class Held {
 public:
  explicit Held(int fd) : fd_(fd) {}
  ~Held() {
    if (fd_ >= 0) ::close(fd_);
  }
  Held(const Held&) = delete;
  Held& operator=(Held&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

int open_path(int at, const char* name, int flags) { return ::openat(at, name, O_PATH | O_CLOEXEC | flags); }

// A temporary name beside `leaf`, of random letters.
std::string temporary_name(const std::string& leaf) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  std::string name = leaf + ".new.";
  for (int i = 0; i < 6; ++i) name += letters[source() % (sizeof letters - 1)];
  return name;
}

}  // namespace

OutputOpening OutputFile::open(const std::string& name) {
  const std::string cannot = "cannot write " + name + ": ";
  if (name == "-") {
    if (::isatty(STDOUT_FILENO) == 1) {
      return {
          std::nullopt,
          "not written to the standard output, which is a terminal: send it down a pipe (to lp, say) or into a file"};
    }
    return {OutputFile(name, -1, {}, std::nullopt), {}};
  }
  if (name.empty()) return {std::nullopt, cannot + std::strerror(ENOENT)};
  const auto failed = [&](int error) { return OutputOpening{std::nullopt, cannot + std::strerror(error)}; };

  std::deque<std::string> parts = parts_of(name);
  // A name that ends in "/" can only be a directory's.
  bool directory_named = name.back() == '/';
  const bool absolute = name.front() == '/';
  int fd = ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  Held dir(fd);
  std::string reached = absolute ? "/" : "";  // the directory's path, for messages
  bool through_link = false;
  int links = 0;
  // What is wrong is said of the name given, or of the file a link leads to.
  const auto refused = [&](const std::string& at, const char* why) {
    return OutputOpening{std::nullopt, cannot + (through_link ? "its target " + at : std::string("it")) + why};
  };
  if (parts.empty()) return refused(reached, " is a directory");

  while (!parts.empty()) {
    const std::string part = std::move(parts.front());
    parts.pop_front();
    const bool last = parts.empty();
    const std::string at = joined(reached, part);
    if (part == "." || part == "..") {
      if (last) return refused(at, " is a directory");
      const int next = open_path(dir.get(), part.c_str(), O_DIRECTORY);
      if (next < 0) return failed(errno);
      dir = Held(next);
      reached = at;
      continue;
    }
    // The entry itself, a link as a link: what is looked at below is this
    // one file, whatever is put in its place meanwhile.
    const int entry_fd = open_path(dir.get(), part.c_str(), O_NOFOLLOW);
    if (entry_fd < 0) {
      if (errno == ENOENT && last && !directory_named) {
        const int kept = dir.release();
        return {OutputFile(name, kept, part, std::nullopt), {}};
      }
      return failed(errno);
    }
    Held entry(entry_fd);
    struct stat st {};
    if (::fstat(entry.get(), &st) != 0) return failed(errno);
    if (S_ISLNK(st.st_mode)) {
      if (st.st_uid != ::geteuid() && st.st_uid != 0) {
        return {std::nullopt, cannot + "the symbolic link " + at + " belongs to another user, so it is not followed"};
      }
      if (++links > most_links) return failed(ELOOP);
      std::string text(PATH_MAX, '\0');
      const ssize_t n = ::readlinkat(entry.get(), "", text.data(), text.size());
      if (n < 0) return failed(errno);
      if (n == 0) return failed(ENOENT);
      if (static_cast<std::size_t>(n) == text.size()) return failed(ENAMETOOLONG);
      text.resize(static_cast<std::size_t>(n));
      if (last && text.back() == '/') directory_named = true;
      std::deque<std::string> more = parts_of(text);
      parts.insert(parts.begin(), more.begin(), more.end());
      if (text.front() == '/') {
        const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (root < 0) return failed(errno);
        dir = Held(root);
        reached = "/";
      }
      through_link = true;
      if (parts.empty()) return refused(reached, " is a directory");
      continue;
    }
    if (!last) {
      if (!S_ISDIR(st.st_mode)) return failed(ENOTDIR);
      dir = std::move(entry);
      reached = at;
      continue;
    }
    if (S_ISDIR(st.st_mode)) return refused(at, " is a directory");
    if (!S_ISREG(st.st_mode) || directory_named) return refused(at, " is not a regular file");
    if (!may_write(st)) return refused(at, " is read-only");
    const int kept = dir.release();
    return {OutputFile(name, kept, part,
                       Existing{st.st_dev, st.st_ino, st.st_uid, st.st_gid, static_cast<unsigned>(st.st_mode & 0777)}),
            {}};
  }
  return refused(reached, " is a directory");
}

std::optional<std::string> OutputFile::write(std::string_view bytes) const {
  const std::string cannot = "cannot write " + name_ + ": ";
  if (!dir_ || dir_->get() < 0) {
    if (write_all(STDOUT_FILENO, bytes)) return std::nullopt;
    return std::string("cannot write the standard output: ") + std::strerror(errno);
  }
  const int dir = dir_->get();
  std::string temp;
  int fd = -1;
  for (int tries = 0; tries < 100 && fd < 0; ++tries) {
    temp = temporary_name(leaf_);
    fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return cannot + std::strerror(errno);
  FileDescriptor file(fd);
  const auto given_up = [&](const std::string& why) {
    ::unlinkat(dir, temp.c_str(), 0);
    return cannot + why;
  };
  struct stat made {};
  if (::fstat(file.get(), &made) != 0) return given_up(std::strerror(errno));
  // The new file takes the old one's owner and group, or nothing is written:
  // a replacement never gives a file to someone else.
  if (existing_ && (made.st_uid != existing_->owner || made.st_gid != existing_->group) &&
      ::fchown(file.get(), existing_->owner, existing_->group) != 0) {
    return given_up("its owner and group cannot be kept by a new file in its place");
  }
  if (!write_all(file.get(), bytes)) return given_up(std::strerror(errno));
  if (::fchmod(file.get(), existing_ ? existing_->mode : new_file_mode()) != 0) return given_up(std::strerror(errno));
  if (!file.close()) return given_up(std::strerror(errno));

  if (!existing_) {
    // Where the name was free it must still be.
    if (::renameat2(dir, temp.c_str(), dir, leaf_.c_str(), RENAME_NOREPLACE) == 0) return std::nullopt;
    if (errno != EINVAL && errno != ENOSYS) {
      return given_up(errno == EEXIST ? "a file of that name was made meanwhile" : std::strerror(errno));
    }
    // A file system without renameat2: a hard link, which never replaces.
    if (::linkat(dir, temp.c_str(), dir, leaf_.c_str(), 0) != 0) {
      return given_up(errno == EEXIST ? "a file of that name was made meanwhile" : std::strerror(errno));
    }
    ::unlinkat(dir, temp.c_str(), 0);
    return std::nullopt;
  }
  // The two names swapped, then what came out looked at: the file checked,
  // or it is swapped back and left as it was.
  if (::renameat2(dir, temp.c_str(), dir, leaf_.c_str(), RENAME_EXCHANGE) == 0) {
    struct stat out {};
    if (::fstatat(dir, temp.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0 && out.st_dev == existing_->device &&
        out.st_ino == existing_->inode) {
      ::unlinkat(dir, temp.c_str(), 0);
      return std::nullopt;
    }
    ::renameat2(dir, temp.c_str(), dir, leaf_.c_str(), RENAME_EXCHANGE);
    return given_up("it was changed meanwhile");
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return given_up(errno == ENOENT ? "it was changed meanwhile" : std::strerror(errno));
  }
  // A file system without renameat2: the file looked at once more, then a
  // plain rename, which replaces the name's entry and never what a link
  // put there meanwhile points at.
  struct stat now {};
  if (::fstatat(dir, leaf_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != existing_->device ||
      now.st_ino != existing_->inode) {
    return given_up("it was changed meanwhile");
  }
  if (::renameat(dir, temp.c_str(), dir, leaf_.c_str()) != 0) return given_up(std::strerror(errno));
  return std::nullopt;
}

std::optional<std::string> write_output_file(const std::string& name, std::string_view bytes) {
  const OutputOpening opening = OutputFile::open(name);
  if (!opening.file) return opening.refusal;
  return opening.file->write(bytes);
}

}  // namespace platform
