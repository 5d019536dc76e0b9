// The class results directory read for `quillon --results --all`: every
// student's file, named after the student's number, each checked on its
// open descriptor before a byte of it is read (a regular file with one
// link, owned by the user it is named after, in the directory's group) and
// read line by line within one budget for the whole class, the smallest
// files first, so that no file and no number of files makes the reading
// slow or big, and the largest files are the ones the budget leaves out. Whatever is left
// out is counted and its owner named.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/results_text.h"

namespace platform {

// At most this much of all the files together is read: some 400 000
// results, a school's years.
inline constexpr std::uintmax_t class_read_budget = 32 * 1024 * 1024;

struct ClassResults {
  bool read = false;  // false: the directory itself could not be read; see `error`
  std::string error;  // one or two lines, when not read
  std::vector<ResultRecord> records;  // each with its file's user, as read
  int left_out = 0;                             // files not read, or not read to their end
  std::vector<std::string> left_out_owners;     // their owners' names, sorted, each once
};

ClassResults read_class_results(const std::filesystem::path& dir, std::uintmax_t budget = class_read_budget);

// The one line that names what was left out (without its line end), at most
// 79 columns: "quillon: left out 3 files of the class, owned by ben, root".
std::string left_out_line(const ClassResults& results);

}  // namespace platform
