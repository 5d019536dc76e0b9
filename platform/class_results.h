// The class results directory read for `quillon --results --all`: every
// student's file, named after the student's number, each checked on its
// open descriptor before a byte of it is read (a regular file with one
// link, owned by the user it is named after, in the directory's group) and
// read line by line within one budget for the whole class, the smallest
// files first, so that no file and no number of files makes the reading
// slow or big, and the largest files are the ones the budget leaves out. Whatever is left
// out is counted and its owner named, and so is every damaged line skipped
// in a file that was read (a torn line, or a file edited by hand).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/results_text.h"

namespace platform {

// At most this much of all the files together is read: some 400 000
// results, a school's years.
inline constexpr std::uintmax_t class_read_budget = 32 * 1024 * 1024;

// A file of the directory that was not read, or not to its end.
struct LeftOutFile {
  enum class Reason {
    not_named_after_a_user,  // its name is no user's number
    not_opened,              // a symbolic link, or not readable by the caller
    not_as_set_up,           // not a regular file with one link, owned by its user, in the directory's group
    over_budget,             // past what was left of the reading budget
    newer_release,           // written in a format this release does not know
    read_failed,             // a read failed half-way
  };
  std::string name;   // its name in the directory
  unsigned uid = 0;   // its owner as the directory lists it
  std::string owner;  // the owner's name, as user_name() gives it
  Reason reason = Reason::not_opened;
  friend bool operator==(const LeftOutFile&, const LeftOutFile&) = default;
};

// A student's file read with lines in it that are not sound results.
struct DamagedFile {
  unsigned uid = 0;
  std::string owner;  // the user's name, as user_name() gives it
  int lines = 0;      // damaged lines skipped, at least one
  friend bool operator==(const DamagedFile&, const DamagedFile&) = default;
};

struct ClassResults {
  bool read = false;                         // false: the directory itself could not be read; see `error`
  std::string error;                         // one or two lines, when not read
  std::vector<ResultRecord> records;         // each with its file's user, as read
  int left_out = 0;                          // files not read, or not read to their end
  std::vector<std::string> left_out_owners;  // their owners' names, sorted, each once
  std::vector<LeftOutFile> left_out_files;   // each of them, by name
  std::vector<DamagedFile> damaged;          // the files read with damaged lines, by owner's name
};

ClassResults read_class_results(const std::filesystem::path& dir, std::uintmax_t budget = class_read_budget);

// The one line that names what was left out (without its line end), at most
// 79 columns: "quillon: left out 3 files of the class, owned by ben, root".
std::string left_out_line(const ClassResults& results);

// The line that names one file's damaged lines (without its line end):
// "quillon: 4 damaged lines skipped in the file of user ben".
std::string damaged_line(const DamagedFile& file);

}  // namespace platform
