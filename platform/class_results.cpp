/*
 * Gathers the results of a whole class from one directory, and words the lines that report what
 * was skipped. The directory is opened and checked first, and a failure there ends the reading
 * with an error text. Its entries are then listed and sorted by size, and each file is opened,
 * checked and read in that order. A file that fails a step is recorded and passed over, so one bad
 * file does not stop the rest. The lists are sorted at the end, which makes the report independent
 * of the order of reading.
 */
#include "platform/class_results.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/results_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// Reads the file's first `size` bytes (its size when it was checked: lines
// added since are the next reading's) through `lines`.
bool read_lines(int fd, std::uintmax_t size, ResultsLines& lines) {
  char buffer[65536];
  while (size > 0) {
    // No more than the rest of `size` is asked for: a file of 100000 bytes is read as at most
    // 65536 and then what remains, even if it has grown meanwhile.
    const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof buffer, size)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // The file is shorter than when it was checked; what was read still counts.
    if (n == 0) break;
    lines.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    if (lines.other_version()) return false;
    size -= static_cast<std::uintmax_t>(n);
  }
  lines.finish();
  return true;
}

}  // namespace

ClassResults read_class_results(const fs::path& dir, std::uintmax_t budget) {
  ClassResults results;
  FileDescriptor dir_fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
  struct stat dir_info {};
  if (dir_fd.get() < 0 || ::fstat(dir_fd.get(), &dir_info) != 0) {
    results.error = "quillon: " + dir.string() + ": " + std::strerror(errno);
    return results;
  }
  // This test comes before the one on the owner, so that a directory of the old kind gets the
  // advice on moving it and not the plain "not set up" message.
  if (class_directory_kind(dir_info) == ClassDirectoryKind::old_set_up) {
    results.error = "quillon: " + dir.string() +
                    " is set up the old way, in which students write their own files: it is not read.\n"
                    "quillon: To move the class: mv " +
                    dir.string() + " " + dir.string() + ".old; quillon --set-up-class " + dir.string() +
                    " --teachers GROUP";
    return results;
  }
  if (dir_info.st_uid != 0) {
    results.error = "quillon: " + dir.string() + ": not set up: owned by " + user_name(dir_info.st_uid) +
                    ", not by root (quillon --set-up-class sets it up)";
    return results;
  }
  // The listing takes over the descriptor it is given and closes it with closedir. A duplicate
  // leaves dir_fd open for the fstatat and openat calls below, which thus work on the very
  // directory that was checked.
  const int listing_fd = ::dup(dir_fd.get());
  const std::unique_ptr<DIR, DirCloser> listing(listing_fd >= 0 ? ::fdopendir(listing_fd) : nullptr);
  if (!listing) {
    if (listing_fd >= 0) ::close(listing_fd);
    results.error = "quillon: " + dir.string() + ": " + std::strerror(errno);
    return results;
  }
  results.read = true;
  std::set<std::string> owners;
  // The one place where a file is recorded as left out, so that the count, the list of files and
  // the owners stay in step. The set keeps an owner of several such files once.
  const auto leave_out = [&](std::string_view name, unsigned owner, LeftOutFile::Reason reason) {
    ++results.left_out;
    std::string owner_name = user_name(owner);
    owners.insert(owner_name);
    results.left_out_files.push_back(LeftOutFile{std::string(name), owner, std::move(owner_name), reason});
  };
  // The smallest files first, so that the budget leaves out the largest
  // (a student who played far more than the rest) rather than the others.
  std::vector<std::pair<std::uintmax_t, std::string>> listed;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(dir_fd.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) info.st_uid = 0;
    if (!class_file_uid(name)) {
      leave_out(name, info.st_uid, LeftOutFile::Reason::not_named_after_a_user);
      continue;
    }
    listed.emplace_back(info.st_size > 0 ? static_cast<std::uintmax_t>(info.st_size) : 0, name);
  }
  // Pairs sort by size and then by name, so files of equal size have a fixed order. The listed
  // size serves for this order alone; the budget is charged with the size found on the open
  // descriptor.
  std::sort(listed.begin(), listed.end());
  std::uintmax_t spent = 0;
  for (const auto& [listed_size, name] : listed) {
    // Only names that gave a number were listed, so the optional holds a value here.
    const unsigned uid = *class_file_uid(name);
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a named pipe without a
    // writer from holding up the whole reading.
    FileDescriptor fd(::openat(dir_fd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
      // Not to be read (a link, a file the caller may not read): its owner
      // as the directory lists it.
      if (::fstatat(dir_fd.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) info.st_uid = 0;
      leave_out(name, info.st_uid, LeftOutFile::Reason::not_opened);
      continue;
    }
    // Checked again on the descriptor: what is read is what was checked.
    const std::uintmax_t size = info.st_size > 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    // `spent` never exceeds `budget`, so the unsigned subtraction cannot wrap. With a budget of
    // 100 and files of 10, 30 and 70, the first two bring `spent` to 40 and the third is over the
    // 60 left.
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_uid != uid || info.st_gid != dir_info.st_gid ||
        size > budget - spent) {
      // Size is left out of this test, so over_budget is given only to a file that is otherwise in
      // order.
      const bool as_set_up =
          S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == uid && info.st_gid == dir_info.st_gid;
      leave_out(name, info.st_uid, as_set_up ? LeftOutFile::Reason::over_budget : LeftOutFile::Reason::not_as_set_up);
      continue;
    }
    // Charged before the reading, and not given back if the reading fails.
    spent += size;
    const std::string user = user_name(uid);
    // Marks where this file's records begin, so that a failure half-way can drop them and keep
    // those of earlier files.
    const std::size_t before = results.records.size();
    ResultsLines lines([&](ResultRecord r) {
      // The user comes from the number in the file's name, whatever the record held before.
      r.user = user;
      results.records.push_back(std::move(r));
    });
    if (!read_lines(fd.get(), size, lines)) {
      // Written by a newer release, or a failed read: none of its lines.
      results.records.resize(before);
      leave_out(name, info.st_uid,
                lines.other_version() ? LeftOutFile::Reason::newer_release : LeftOutFile::Reason::read_failed);
    } else if (lines.damaged() > 0) {
      results.damaged.push_back(DamagedFile{uid, user, lines.damaged()});
    }
  }
  results.left_out_owners.assign(owners.begin(), owners.end());
  // The files were added in two passes, badly named ones in directory order and the others by
  // size, hence the sort by name.
  std::sort(results.left_out_files.begin(), results.left_out_files.end(),
            [](const LeftOutFile& a, const LeftOutFile& b) { return a.name < b.name; });
  std::sort(results.damaged.begin(), results.damaged.end(), [](const DamagedFile& a, const DamagedFile& b) {
    // The number decides between equal owner names.
    return a.owner != b.owner ? a.owner < b.owner : a.uid < b.uid;
  });
  return results;
}

// Adds owners' names while they fit, and ends with a count of the others when they do not.
std::string left_out_line(const ClassResults& results) {
  std::string line = "quillon: left out " + std::to_string(results.left_out) +
                     (results.left_out == 1 ? " file" : " files") + " of the class, owned by ";
  constexpr std::size_t width = 79;
  const std::size_t count = results.left_out_owners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = results.left_out_owners[i];
    const std::string more = " and " + std::to_string(count - i) + " more";
    const std::string separator = i == 0 ? "" : ", ";
    // This name, and room after it for what is still to come.
    const std::string rest = i + 1 < count ? " and " + std::to_string(count - i - 1) + " more" : "";
    // The start of the line takes 49 columns for a one-digit number of files. With two owners, "
    // and 1 more" needs 11, so the first name may have up to 19 characters.
    if (line.size() + separator.size() + name.size() + rest.size() > width) {
      // If not even the first name fits, the number of users stands in for all names. Later on,
      // `more` is the same text the previous turn kept room for, so it stays within the width.
      line += i == 0 ? std::to_string(count) + (count == 1 ? " user" : " users") : more;
      break;
    }
    line += separator + name;
  }
  return line;
}

std::string damaged_line(const DamagedFile& file) {
  return "quillon: " + std::to_string(file.lines) + (file.lines == 1 ? " damaged line" : " damaged lines") +
         " skipped in the file of user " + file.owner;
}

}  // namespace platform
