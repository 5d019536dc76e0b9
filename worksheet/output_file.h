// The file a sheet is written to, checked before anything is made: only a
// regular file that may be written is replaced; a symbolic link is written
// through to its target and stays a link; anything else is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace worksheet {

struct OutputFile {
  std::string name;            // as given, for messages
  std::filesystem::path path;  // the file replaced or made: a link's target
  unsigned mode = 0;           // the permissions it gets: an old file's own
};

struct OutputCheck {
  std::optional<OutputFile> file;
  std::string refusal;  // one line, when there is no file
};

// A file "may be written" when its permission bits give the user write
// access: the owner's bits for its owner, the group's for a member of its
// group, the others' for anyone else. Root, whom the system lets write any
// file, is held to the owner's bits, so that a sheet made read-only
// (chmod a-w) stays as it is whoever prints.
OutputCheck output_file(const std::string& given);

// Writes the PDF into a new file beside the target and renames it over the
// target; on failure nothing is left and the answer is one line.
std::optional<std::string> write_output(const OutputFile& file, std::string_view pdf);

}  // namespace worksheet
