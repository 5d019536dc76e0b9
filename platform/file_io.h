// Small pieces of careful file handling shared by the suite's own files (the
// main menu's settings and state, the error log, the results): a descriptor
// that closes itself, a careful read, a write that finishes, a lock, the
// line end before an append, private directories and the XDG places.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace platform {

// Owns a file descriptor (negative: none) and closes it when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  int get() const { return fd_; }
  // Closes now, for a caller that needs to know whether the close worked.
  bool close();

 private:
  int fd_;
};

// An exclusive lock for a read, change and write of files that are replaced
// by rename: a lock on such a file would go with the old file, so it is taken
// with flock on a lock file of its own beside them (opened for writing, as
// flock over NFS needs). The lock file is created 0600 when missing, never
// through a symbolic link, and stays (removing it would let two programs
// lock two different files). The lock is released when the object goes.
class FileLock {
 public:
  // Tries at once, then again after growing pauses (1 ms doubling up to
  // 32 ms, asleep in between) until `wait` has passed. held() is false when
  // the lock was not had in that time or the lock file cannot be opened.
  FileLock(const std::filesystem::path& lock_file, std::chrono::milliseconds wait);
  bool held() const { return held_; }

 private:
  FileDescriptor fd_;
  bool held_ = false;
};

enum class ReadStatus { missing, read, unusable };

// Reads a regular file of at most max_size bytes into `text`. It is opened
// without blocking and checked on the descriptor itself, so a pipe or device
// put there, even between a check and the open, never holds a program up;
// extra_flags are added to the open (O_NOFOLLOW, say). When it is unusable,
// errno says why (EFBIG: too large; EINVAL: not a regular file). `info`,
// when given, gets the file's status as read on its descriptor.
ReadStatus read_regular_file(const std::filesystem::path& path, std::size_t max_size, std::string& text,
                             int extra_flags = 0, struct stat* info = nullptr);

// Writes all of `text`, again after an interruption; false on any failure.
bool write_all(int fd, std::string_view text);

// Makes sure the file open on `fd` ends with a line end before a line is
// appended to it: when its last byte is not one (a write cut short by a full
// disk, whose closing line end failed as well), a line end is written first,
// so that the next line stands on a line of its own and only the torn one is
// lost. `fd` must be open for reading and writing with O_APPEND. True when
// the file is empty or now ends with a line end. A line another program
// appends between the look and the write leaves only a blank line, which
// readers skip. `closing` is what ends a torn line: a plain line end, or a
// text that also marks the torn line as no whole line of its format.
bool end_last_line(int fd, std::string_view closing = "\n");

// Whether `more` bytes written after the first `size` of a file stay within
// this process's file size limit (RLIMIT_FSIZE), so that a write the limit
// would cut short is not begun.
bool within_size_limit(std::uintmax_t size, std::size_t more);

// Writes `text` into a new file of its own beside `target` (named after it,
// with ".new.XXXXXX"), with permissions `mode`, synced to the disk first when
// `synced`, and puts it in place of `target` (renamed over it; one that need
// not be synced is swapped with it): a reader sees the old file or the new
// one, never half of one. On any failure the new file is removed and the
// answer is false, with errno saying why.
bool replace_file(const std::filesystem::path& target, std::string_view text, unsigned mode, bool synced);

// Removes what replace_file() left beside `target` when the program writing
// it was killed half-way: files named after it with ".new." and six more
// characters, regular files of this user's, last written `age` ago or more
// (a write takes milliseconds; one that old is no write in progress).
void remove_stale_new_files(const std::filesystem::path& target, std::chrono::seconds age);

// The file a write through `path` replaces: `path` itself, or where the
// symbolic link at `path` leads, link after link (a relative link read from
// the link's own directory), even to a file that does not exist yet, so that
// the link stays and its target is written. Nothing when the links go round
// or cannot be read (errno says why).
std::optional<std::filesystem::path> link_target(const std::filesystem::path& path);

// renameat2's two special renames: the names of two files swapped, or a
// rename that never replaces a file of the new name (EEXIST then). Where the
// system has no renameat2 (the browser's file system) false with ENOSYS, for
// the caller's plain rename.
enum class SpecialRename { exchange, no_replace };
bool special_rename(const std::filesystem::path& from, const std::filesystem::path& to, SpecialRename kind);

// The directory and any missing parents, each created for the user alone
// (0700, as the XDG base directories are); true when it is a directory.
bool make_private_directories(const std::filesystem::path& dir);

// An XDG base directory: the variable's value when it is an absolute path,
// else `under_home` below HOME (absolute too); with neither, nothing.
std::optional<std::filesystem::path> xdg_base_directory(const char* xdg_value, const char* home,
                                                        const std::filesystem::path& under_home);

}  // namespace platform
