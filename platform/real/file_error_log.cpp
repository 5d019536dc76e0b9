#include "platform/real/file_error_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/file_io.h"
#include "platform/line_text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The newest whole lines of the log, at most `budget` bytes.
std::optional<std::string> newest_lines(int fd, off_t size, std::size_t budget) {
  const off_t start = size > static_cast<off_t>(budget) ? size - static_cast<off_t>(budget) : 0;
  std::string tail(static_cast<std::size_t>(size - start), '\0');
  std::size_t got = 0;
  while (got < tail.size()) {
    const ssize_t n = ::pread(fd, tail.data() + got, tail.size() - got, start + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  if (start > 0) {
    // The cut fell inside a line (or just after one): keep only whole lines.
    const std::size_t first = tail.find('\n');
    tail.erase(0, first == std::string::npos ? tail.size() : first + 1);
  }
  return tail;
}

// Writes the kept lines and the new one into a new file beside the log and
// renames it over the log, so that a reader never sees half a log.
void rewrite_with(const fs::path& file, const std::string& text) { platform::replace_file(file, text, 0600, false); }

}  // namespace

std::optional<fs::path> error_log_path(const char* xdg_state_home, const char* home) {
  const auto base = xdg_base_directory(xdg_state_home, home, ".local/state");
  if (!base) return std::nullopt;
  return *base / "quillon" / "log";
}

std::optional<fs::path> error_log_path_from_environment() {
  return error_log_path(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

FileErrorLog::FileErrorLog(std::optional<fs::path> file, std::string program)
    : file_(std::move(file)), program_(std::move(program)) {}

void FileErrorLog::record(std::string_view report, std::string_view details) noexcept {
  if (!file_) return;
  try {
    std::string line = utc_now() + " ";
    append_clean(line, program_);
    line += ": ";
    append_clean(line, report);
    line += ": ";
    append_clean(line, details);
    if (line.size() > line_limit - 1) line.resize(line_limit - 1);
    line += '\n';

    make_private_directories(file_->parent_path());
    FileDescriptor fd(
        ::open(file_->c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
    if (fd.get() < 0) return;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (!end_last_line(fd.get()) || ::fstat(fd.get(), &info) != 0) return;
    if (static_cast<std::size_t>(info.st_size) + line.size() <= size_limit) {
      // A line the file size limit would cut short is not begun.
      if (within_size_limit(static_cast<std::uintmax_t>(info.st_size), line.size())) write_all(fd.get(), line);
      return;
    }
    if (auto kept = newest_lines(fd.get(), info.st_size, kept_tail - line.size())) {
      rewrite_with(*file_, *kept + line);
    }
  } catch (...) {
    // Out of memory while logging: the line is dropped.
  }
}

}  // namespace platform
