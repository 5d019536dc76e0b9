#include "worksheet/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "suite/text_columns.h"

namespace worksheet {

namespace {

bool in_group(gid_t gid) {
  if (::getegid() == gid) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

bool may_write(const struct stat& st) {
  const uid_t user = ::geteuid();
  if (user == 0 || st.st_uid == user) return (st.st_mode & S_IWUSR) != 0;
  if (in_group(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

// A file's name in a message: a long one keeps its end, where the file's
// own name is, so that the reason after it still fits the line.
std::string shown(const std::string& name) { return suite::cut_start_to_width(suite::shown_text(name), 20); }

// The permissions of a new file: the usual ones under the user's umask.
unsigned new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputCheck output_file(const std::string& given) {
  const std::string cannot = "cannot write " + shown(given) + ": ";
  const std::optional<std::filesystem::path> target = platform::link_target(given);
  if (!target) return {std::nullopt, cannot + std::strerror(errno)};
  // What is wrong is said of the name given, or of the link's target.
  const std::string it = *target == given ? "it" : "its target " + shown(target->string());
  struct stat st {};
  if (::lstat(target->c_str(), &st) != 0) {
    if (errno == ENOENT) return {OutputFile{given, *target, new_file_mode()}, {}};
    return {std::nullopt, cannot + std::strerror(errno)};
  }
  if (S_ISDIR(st.st_mode)) return {std::nullopt, cannot + it + " is a directory"};
  if (!S_ISREG(st.st_mode)) return {std::nullopt, cannot + it + " is not a regular file"};
  if (!may_write(st)) return {std::nullopt, cannot + it + " is read-only"};
  return {OutputFile{given, *target, static_cast<unsigned>(st.st_mode & 07777)}, {}};
}

std::optional<std::string> write_output(const OutputFile& file, std::string_view pdf) {
  if (platform::replace_file(file.path, pdf, file.mode, false)) return std::nullopt;
  return "cannot write " + shown(file.name) + ": " + std::strerror(errno);
}

}  // namespace worksheet
