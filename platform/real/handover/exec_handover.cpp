#include "platform/real/handover/exec_handover.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/real/handover/descriptors.h"
#include "platform/real/handover/errno_kind.h"

extern char** environ;

namespace platform {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "QUILLON" names QUILLON, quillon, quillon.exe and QUILLON.BAT, but not
// quillonx or quillon-old: the name, then nothing or an extension after a dot.
bool names_file(std::string_view entry, std::string_view name) {
  if (name.empty() || entry.size() < name.size()) return false;
  if (!same_letters(entry.substr(0, name.size()), name)) return false;
  return entry.size() == name.size() || entry[name.size()] == '.';
}

// Only a plain file name is a name of the suite's programs: nothing outside
// the suite's directory is run.
bool plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

std::string lower_case(std::string_view name) {
  std::string out;
  for (char c : name) out += lower(c);
  return out;
}

// A program's file is its name in lower case.
std::string program_file(std::string_view name) {
  if (!plain_name(name)) throw SuiteError(ErrorKind::file_not_found, "not a program name: " + std::string(name));
  return lower_case(name);
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

}  // namespace

ExecHandover::ExecHandover(std::filesystem::path suite_dir, std::function<void()> before_exec,
                           std::function<void()> after_failed_exec,
                           std::function<std::vector<std::string>()> extra_environment)
    : dir_(std::move(suite_dir)),
      before_exec_(std::move(before_exec)),
      after_failed_exec_(std::move(after_failed_exec)),
      extra_environment_(std::move(extra_environment)) {}

// Only whether a file is there: no listing is made or shown. A directory of
// that name is not a file; a symbolic link counts as what it points to. The
// program's own file, its name in lower case, is looked for first: the
// suite's programs are found so without reading the whole directory.
bool ExecHandover::file_exists(std::string_view name) {
  if (plain_name(name)) {
    struct stat info {};
    if (::stat((dir_ / lower_case(name)).c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
  }
  const std::unique_ptr<DIR, DirCloser> listing(::opendir(dir_.c_str()));
  if (!listing) throw errno_error(errno, FailedOn::directory, "opendir", dir_.string());
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing.get());
    if (entry == nullptr) {
      if (errno != 0) throw errno_error(errno, FailedOn::directory, "readdir", dir_.string());
      return false;
    }
    if (!names_file(entry->d_name, name)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(listing.get()), entry->d_name, &info, 0) == 0) {
      if (S_ISREG(info.st_mode)) return true;
    } else if (errno != ENOENT) {  // a link to nothing is no file
      throw errno_error(errno, FailedOn::directory, "stat", (dir_ / entry->d_name).string());
    }
  }
}

void ExecHandover::start(std::string_view name, const CommonBlock& block) {
  const std::string file = program_file(name);
  const std::filesystem::path path = dir_ / file;

  // Settled before the terminal is touched, so that a missing program leaves
  // the screen as it is.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw errno_error(errno, FailedOn::program, "stat", path.string());
  if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0) {
    throw SuiteError(ErrorKind::file_not_found,
                     path.string() + (S_ISREG(info.st_mode) ? ": no execute permission" : ": not a regular file"));
  }

  std::string arg0 = file;
  char* argv[] = {arg0.data(), nullptr};
  std::vector<std::string> added;
  if (extra_environment_) added = extra_environment_();
  added.push_back(std::string(block_variable) + "=" + encode_block(block));
  // A terminal this program took is left to the next on its alternate
  // screen; without one there is nothing for it to give back.
  if (before_exec_) added.push_back(std::string(terminal_handed_over_variable) + "=1");
  // An inherited entry of a name set here is left out: each name once; and
  // so is an inherited word that the terminal was handed over.
  const auto set_here = [&added](std::string_view entry) {
    if (entry.starts_with(std::string(terminal_handed_over_variable) + "=")) return true;
    for (const std::string& a : added) {
      if (entry.starts_with(std::string_view(a).substr(0, a.find('=') + 1))) return true;
    }
    return false;
  };
  std::vector<char*> envp;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!set_here(*entry)) envp.push_back(*entry);
  }
  for (std::string& a : added) envp.push_back(a.data());
  envp.push_back(nullptr);

  if (before_exec_) before_exec_();
  mark_descriptors_close_on_exec();
  ::execve(path.c_str(), argv, envp.data());
  const int error = errno;
  if (after_failed_exec_) after_failed_exec_();
  throw errno_error(error, FailedOn::program, "execve", path.string());
}

}  // namespace platform
