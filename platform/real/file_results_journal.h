// The results journal on disk. Each result becomes one line (see
// results_text.h), appended with a single write on a descriptor opened with
// O_APPEND, so that two programs of one user never interleave or tear each
// other's lines; a new file starts with the version line in the same write.
//
// The user's own file (its directories made 0700 as needed, the file 0600)
// gets every result; with a class set up, so does the user's class file,
// through the descriptor the drill program opened at start-up
// (platform/real/class_file.h). A class file that could not be opened loses
// every result's class copy.
//
// A result that cannot be written is lost, never retried and never fatal;
// the journal remembers the loss, and the hand-over tells the main menu
// program, which says so once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_io.h"
#include "platform/real/class_file.h"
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
  // is lost); `class_file`: the user's class file as the start-up opened it
  // (its descriptor taken over).
  FileResultsJournal(std::optional<std::filesystem::path> own_file, ClassFileOpening class_file, std::string user,
                     std::string program);
  // From the environment, the class file the start-up opened and, at the
  // first result, the user database.
  static FileResultsJournal for_user(std::string program);

  void record(const TopicResult& result) noexcept override;
  bool lost() const { return lost_; }

 private:
  std::optional<std::filesystem::path> own_file_;
  ClassFileOpening::State class_state_;
  FileDescriptor class_fd_;
  std::string user_;
  std::string program_;
  bool lost_ = false;
  bool user_unsettled_ = false;  // user_ still to be found

  void settle_user();
};

}  // namespace platform
