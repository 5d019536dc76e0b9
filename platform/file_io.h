// Small pieces of careful file handling shared by the suite's own files (the
// main menu's settings and state, the error log, the results): a descriptor
// that closes itself, a careful read, a write that finishes, private
// directories and the XDG places.
#pragma once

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

// Writes `text` into a new file of its own beside `target` (named after it,
// with ".new.XXXXXX"), with permissions `mode`, synced to the disk first when
// `synced`, and puts it in place of `target` (renamed over it; one that need
// not be synced is swapped with it): a reader sees the old file or the new
// one, never half of one. On any failure the new file is removed and the
// answer is false, with errno saying why.
bool replace_file(const std::filesystem::path& target, std::string_view text, unsigned mode, bool synced);

// The directory and any missing parents, each created for the user alone
// (0700, as the XDG base directories are); true when it is a directory.
bool make_private_directories(const std::filesystem::path& dir);

// An XDG base directory: the variable's value when it is an absolute path,
// else `under_home` below HOME (absolute too); with neither, nothing.
std::optional<std::filesystem::path> xdg_base_directory(const char* xdg_value, const char* home,
                                                         const std::filesystem::path& under_home);

}  // namespace platform
