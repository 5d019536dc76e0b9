#include "platform/real/file_results_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/cp437.h"
#include "platform/file_io.h"
#include "platform/line_text.h"
#include "platform/results_file.h"
#include "platform/results_text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Opens the file for appending, creating it with `mode` when it is missing.
// A file this call created gets exactly `mode`, whatever the umask.
int open_for_append(const fs::path& file, mode_t mode) {
  // Read as well: the last byte is looked at before a line is appended.
  constexpr int flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  const int created = ::open(file.c_str(), flags | O_CREAT | O_EXCL, mode);
  if (created >= 0) {
    ::fchmod(created, mode);
    return created;
  }
  if (errno != EEXIST) return -1;
  return ::open(file.c_str(), flags);
}

// One write of the whole text: O_APPEND puts it after everything any other
// program wrote, and no other write comes between its bytes. A line that
// would pass the file size limit is not begun, so that no limit a user sets
// can cut a line short at a place of their choosing.
bool append_line(int fd, const std::string& line) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (!end_last_line(fd, torn_line_end)) return false;
  const std::string text = info.st_size == 0 ? std::string(results_version_line) + "\n" + line : line;
  if (!within_size_limit(static_cast<std::uintmax_t>(info.st_size), text.size())) return false;
  ssize_t n;
  do {
    n = ::write(fd, text.data(), text.size());
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(text.size())) return true;
  // Cut short (a full disk): the torn line is ended, so that the next
  // result stands on a line of its own; readers skip the torn one.
  if (n > 0) (void)::write(fd, torn_line_end.data(), torn_line_end.size());
  return false;
}

bool append_line(const fs::path& file, const std::string& line) {
  FileDescriptor fd(open_for_append(file, 0600));
  return fd.get() >= 0 && append_line(fd.get(), line) && fd.close();
}

}  // namespace

bool receive_results_lost() {
  const char* value = std::getenv(results_lost_variable);
  if (value == nullptr) return false;
  ::unsetenv(results_lost_variable);
  return true;
}

FileResultsJournal::FileResultsJournal(std::optional<fs::path> own_file, ClassFileOpening class_file, std::string user,
                                       std::string program)
    : own_file_(std::move(own_file)),
      class_state_(class_file.state),
      class_fd_(class_file.fd),
      user_(std::move(user)),
      program_(std::move(program)) {}

FileResultsJournal FileResultsJournal::for_user(std::string program) {
  // The user's name (a look-up in the user database) is settled at the
  // first result: most starts of a program record none, and every start-up
  // and hand-over would pay for the look-up.
  FileResultsJournal journal(results_file_path_from_environment(), take_class_file(), {}, std::move(program));
  journal.user_unsettled_ = true;
  return journal;
}

void FileResultsJournal::settle_user() {
  user_unsettled_ = false;
  user_ = current_user_name();
}

void FileResultsJournal::record(const TopicResult& result) noexcept {
  try {
    if (user_unsettled_) settle_user();
    const ResultRecord record{
        utc_now(),       user_,          program_,       result.topic_number, cp437_to_utf8(result.topic),
        result.answered, result.correct, result.percent, result.seconds,      result.time_limit};
    const std::string line = result_line(record);
    bool kept = own_file_ && make_private_directories(own_file_->parent_path()) && append_line(*own_file_, line);
    if (class_state_ == ClassFileOpening::State::opened) {
      if (!append_line(class_fd_.get(), line)) kept = false;
    } else if (class_state_ != ClassFileOpening::State::none) {
      kept = false;  // a class is set up, but this student's file could not be opened
    }
    if (!kept) lost_ = true;
  } catch (...) {
    lost_ = true;  // out of memory: the result is lost
  }
}

}  // namespace platform
