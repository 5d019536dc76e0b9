// The results journal on disk. Each result becomes one line (see
// results_text.h), appended with a single write on a descriptor opened with
// O_APPEND, so that two programs of one user never interleave or tear each
// other's lines; a new file starts with the version line in the same write.
//
// The user's own file (its directories made 0700 as needed, the file 0600)
// gets every result; with a class results directory, so does the user's
// file there: created 0640 (the directory's group, the teachers, may read
// it), opened without following a symbolic link and used only when it is a
// regular file the user owns, so that no one can plant a file or a link
// under another student's name. The directory itself is the administrator's
// to make; it is never created.
//
// A result that cannot be written is lost, never retried and never fatal;
// the journal remembers the loss, and the hand-over tells the main menu
// program, which says so once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/results_journal.h"

namespace platform {

// Set in the environment of the program started next when a result was lost.
inline constexpr char results_lost_variable[] = "QUILLON_RESULTS_LOST";

// Whether this program was told of a lost result; the variable is removed,
// so that it is told once.
bool receive_results_lost();

class FileResultsJournal : public ResultsJournal {
 public:
  // `own_file`: the user's results (nothing: none can be kept, every result
  // is lost); `class_file`: the user's file in the results directory, if any.
  FileResultsJournal(std::optional<std::filesystem::path> own_file, std::optional<std::filesystem::path> class_file,
                     std::string user, std::string program);
  // From the environment and, at the first result, the user database and
  // the suite's configuration file.
  static FileResultsJournal for_user(std::string program);

  void record(const TopicResult& result) noexcept override;
  bool lost() const { return lost_; }

 private:
  std::optional<std::filesystem::path> own_file_;
  std::optional<std::filesystem::path> class_file_;
  std::string user_;
  std::string program_;
  bool lost_ = false;
  bool user_unsettled_ = false;  // user_ and class_file_ still to be found

  void settle_user();
};

}  // namespace platform
