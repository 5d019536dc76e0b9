// A file a person names on the command line for a program to write what it
// makes (a worksheet, a report), or "-" for the standard output.
//
// The name is walked one part at a time from one directory descriptor to
// the next, never by the kernel's own path lookup, so that what is checked
// is what is written:
// - a symbolic link is followed only when the user or root owns it, the
//   rule the kernel keeps for links in sticky directories, here for every
//   link of the name and of each link's text in turn; another user's link
//   (one planted in /tmp, say) is refused, whatever it points at;
// - only a regular file that the user may write is replaced (the owner's
//   permission bits hold for root too, so that a file made read-only stays
//   as it is), and it keeps its owner, group and permissions: when a new
//   file cannot be given them, the write is refused;
// - the new contents go into a file of their own in the same directory and
//   are swapped in by one rename at the end, a failure leaving nothing
//   behind; the file swapped out must be the one checked (else it is put
//   back and the write refused), and a new name must still be free.
// "-" is the standard output, refused when that is a terminal.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_io.h"

namespace platform {

struct OutputOpening;

class OutputFile {
 public:
  // Walks `name` and checks it; nothing is written yet, so that a program
  // can check every file it will write before it makes anything.
  static OutputOpening open(const std::string& name);

  // Writes `bytes` in place of the file (or into a new one, or to the
  // standard output): nothing when it is done, else one line saying why.
  std::optional<std::string> write(std::string_view bytes) const;

  const std::string& name() const { return name_; }

  struct Existing {
    dev_t device;
    ino_t inode;
    uid_t owner;
    gid_t group;
    unsigned mode;
  };

 private:
  OutputFile(std::string name, int dir, std::string leaf, std::optional<Existing> existing)
      : name_(std::move(name)),
        dir_(std::make_shared<FileDescriptor>(dir)),
        leaf_(std::move(leaf)),
        existing_(existing) {}

  std::string name_;                     // as given, for messages
  std::shared_ptr<FileDescriptor> dir_;  // the directory it is in (O_PATH); none for "-"
  std::string leaf_;                     // its name in that directory
  std::optional<Existing> existing_;     // the file it replaces
};

struct OutputOpening {
  std::optional<OutputFile> file;  // none: refused
  std::string refusal;             // one line, "cannot write NAME: why"
};

// Both at once: nothing when `bytes` are written to `name`, else one line.
std::optional<std::string> write_output_file(const std::string& name, std::string_view bytes);

}  // namespace platform
