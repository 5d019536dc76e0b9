/*
 * Sets up the class directory, or repairs one already there, and then writes the configuration
 * that names it. set_up_class() checks the user and both groups before it touches the disk, then
 * opens the directory and passes its descriptor to the repair steps. Each step compares what is
 * there with what is wanted and changes only what differs, so it can be run again. A step that
 * fails throws Failed, which set_up_class() turns into a message and exit status 1.
 */
#include "quillon/class_set_up.h"

#include <acl/libacl.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/file_io.h"
#include "platform/results_file.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

// ACLs come from libacl's own allocation and must go back through acl_free, not delete.
struct AclFree {
  void operator()(void* acl) const { ::acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// The failure of one step, for `err`.
struct Failed {
  std::string message;
};

std::string octal(unsigned mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%o", mode);
  return text;
}

// The ACL a class directory and its files have: the owner, the group
// quillon (the drill programs), the teachers, nobody else. The mask bounds
// the teachers' entry: read (and, on the directory, list).
std::string acl_text(gid_t teachers, bool directory) {
  // The entry carries the group's number, so the text does not depend on how the group's name is
  // spelt.
  const std::string t = std::to_string(teachers);
  return directory ? "u::rwx,g::rwx,g:" + t + ":r-x,m::rwx,o::---" : "u::rw-,g::r--,g:" + t + ":r--,m::r--,o::---";
}

// Never returns null: a text that libacl refuses ends in Failed, so callers can use the result
// unchecked.
Acl acl_of(const std::string& text) {
  Acl acl(::acl_from_text(text.c_str()));
  if (!acl) throw Failed{"an ACL could not be made: " + std::string(std::strerror(errno))};
  return acl;
}

// Reads errno, so it must be called straight after the ACL call that failed.
std::string acl_failure(const fs::path& path) {
  if (errno == ENOTSUP || errno == EOPNOTSUPP) {
    return path.string() + ": its file system keeps no POSIX ACLs (over NFS, the export must keep them)";
  }
  return path.string() + ": its ACL: " + std::strerror(errno);
}

// Whether the access ACL on `fd` is `want`; sets it when it is not.
bool repair_access_acl(int fd, const fs::path& path, acl_t want) {
  // An ACL that cannot be read counts as different; the attempt to set it then brings out the real
  // error.
  const Acl have(::acl_get_fd(fd));
  if (have && ::acl_cmp(have.get(), want) == 0) return false;
  if (::acl_set_fd(fd, want) != 0) throw Failed{acl_failure(path)};
  return true;
}

// Goes by path because the descriptor calls of libacl handle the access ACL only. The default ACL
// is the one that new files in the directory inherit.
bool repair_default_acl(const fs::path& dir, acl_t want) {
  const Acl have(::acl_get_file(dir.c_str(), ACL_TYPE_DEFAULT));
  if (have && ::acl_cmp(have.get(), want) == 0) return false;
  if (::acl_set_file(dir.c_str(), ACL_TYPE_DEFAULT, want) != 0) throw Failed{acl_failure(dir)};
  return true;
}

std::optional<gid_t> group_id(const std::string& name) {
  // The entry lies in storage that the next group lookup may overwrite, so only the number is
  // kept.
  const group* g = ::getgrnam(name.c_str());
  if (g == nullptr) return std::nullopt;
  return g->gr_gid;
}

std::string group_name(gid_t gid) {
  const group* g = ::getgrgid(gid);
  return g != nullptr ? g->gr_name : std::to_string(gid);
}

// The directory, made when missing (its parents 0755, root's), open.
platform::FileDescriptor open_directory(const fs::path& dir, std::ostream& out) {
  struct stat info {};
  // lstat does not follow a link, so a symbolic link is refused as not a directory even when it
  // leads to one.
  if (::lstat(dir.c_str(), &info) != 0) {
    if (errno != ENOENT) throw Failed{dir.string() + ": " + std::strerror(errno)};
    std::error_code error;
    // The umask belongs to the whole process: it is set so that the parents come out as 0755 and
    // put back before any throw. The directory itself starts as 0700, closed to others until
    // repair_directory() has given it its group, mode and ACL.
    const mode_t old_umask = ::umask(022);
    fs::create_directories(dir.parent_path(), error);
    const bool made = !error && ::mkdir(dir.c_str(), 0700) == 0;
    ::umask(old_umask);
    if (!made) throw Failed{dir.string() + ": " + (error ? error.message() : std::strerror(errno))};
    out << "made " << dir.string() << '\n';
  } else if (!S_ISDIR(info.st_mode)) {
    throw Failed{dir.string() + ": not a directory"};
  } else if (platform::class_directory_kind(info) == platform::ClassDirectoryKind::old_set_up) {
    throw Failed{dir.string() +
                 " is set up the old way, in which students write their own files.\n"
                 "quillon: Move it aside first (its files cannot be trusted): mv " +
                 dir.string() + " " + dir.string() + ".old"};
  }
  // Refuses links and non-directories once more at the open itself; from here the descriptor fixes
  // which directory is meant, whatever happens to the path.
  platform::FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) throw Failed{dir.string() + ": " + std::strerror(errno)};
  return fd;
}

void repair_directory(int fd, const fs::path& dir, gid_t quillon, gid_t teachers, std::ostream& out) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw Failed{dir.string() + ": " + std::strerror(errno)};
  // `info` keeps the state from before the changes, which is what the "was" in the messages shows.
  if (info.st_uid != 0 || info.st_gid != quillon) {
    if (::fchown(fd, 0, quillon) != 0) throw Failed{dir.string() + ": " + std::strerror(errno)};
    if (info.st_uid != 0)
      out << "owner of " << dir.string() << ": root (was " << platform::user_name(info.st_uid) << ")\n";
    if (info.st_gid != quillon) {
      out << "group of " << dir.string() << ": " << platform::class_group_name << " (was " << group_name(info.st_gid)
          << ")\n";
    }
  }
  // 07777 keeps the permission, setuid, setgid and sticky bits and leaves out the file type, which
  // would never match.
  if ((info.st_mode & 07777) != platform::class_directory_mode) {
    if (::fchmod(fd, platform::class_directory_mode) != 0) throw Failed{dir.string() + ": " + std::strerror(errno)};
    out << "mode of " << dir.string() << ": " << octal(platform::class_directory_mode) << " (was "
        << octal(info.st_mode & 07777) << ")\n";
  }
  const std::string teachers_name = group_name(teachers);
  // Comes after the mode, as chmod on a directory with an ACL mask rewrites the mask.
  if (repair_access_acl(fd, dir, acl_of(acl_text(teachers, true)).get())) {
    out << "ACL of " << dir.string() << ": the teachers (" << teachers_name << ") list it\n";
  }
  // The text for files, not for directories, since it is meant for the files made here later.
  if (repair_default_acl(dir, acl_of(acl_text(teachers, false)).get())) {
    out << "default ACL of " << dir.string() << ": the teachers (" << teachers_name << ") read new files\n";
  }
}

// The students' files already there: the directory's group, the class
// mode, the teachers' ACL. Anything else is left as it is, and named.
void repair_files(int dir_fd, const fs::path& dir, gid_t quillon, gid_t teachers, std::ostream& out) {
  // closedir() also closes the descriptor the listing was made from; the copy leaves the caller's
  // open, and openat() below still needs it.
  const int listing_fd = ::dup(dir_fd);
  const std::unique_ptr<DIR, DirCloser> listing(listing_fd >= 0 ? ::fdopendir(listing_fd) : nullptr);
  if (!listing) throw Failed{dir.string() + ": " + std::strerror(errno)};
  const Acl want = acl_of(acl_text(teachers, false));
  int repaired = 0;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // Only a name that yields a user number is opened. O_NONBLOCK keeps a FIFO of such a name from
    // holding up the run.
    const std::optional<unsigned> uid = platform::class_file_uid(name);
    platform::FileDescriptor fd(
        uid ? ::openat(dir_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) : -1);
    struct stat info {};
    // A file must belong to the user its name gives: one named for 1000 but owned by 1001 is left
    // alone. So is a file with a second hard link, as a change would show under its other name
    // too. *uid is read only after a successful open, which implies that it is set.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
        info.st_uid != *uid) {
      out << "left alone: " << (dir / entry->d_name).string() << " (no student's file)\n";
      continue;
    }
    bool changed = false;
    if (info.st_gid != quillon) {
      // An owner of -1 tells fchown to leave the owner as it is.
      if (::fchown(fd.get(), static_cast<uid_t>(-1), quillon) != 0)
        throw Failed{(dir / name).string() + ": " + std::strerror(errno)};
      changed = true;
    }
    if ((info.st_mode & 07777) != platform::class_file_mode) {
      if (::fchmod(fd.get(), platform::class_file_mode) != 0)
        throw Failed{(dir / name).string() + ": " + std::strerror(errno)};
      changed = true;
    }
    if (repair_access_acl(fd.get(), dir / name, want.get())) changed = true;
    // Counts files, not changes: one with both a wrong group and a wrong mode adds 1.
    if (changed) ++repaired;
  }
  if (repaired > 0) {
    out << "students' files repaired (group, mode, ACL): " << repaired << '\n';
  }
}

void write_config(const ClassSetUpOptions& options, const fs::path& config_file, std::ostream& out) {
  const std::string text =
      "# The class record, as quillon --set-up-class wrote it: run that again\n"
      "# to change it. Read only while root's and writable by no one else.\n"
      "results_directory = " +
      options.directory + "\nteachers = " + options.teachers + "\n";
  std::string have;
  struct stat info {};
  // The file is left untouched only if text, owner and mode all match; a right text with mode 0600
  // is written anew.
  if (platform::read_regular_file(config_file, 64 * 1024, have, O_NOFOLLOW, &info) == platform::ReadStatus::read &&
      have == text && info.st_uid == 0 && (info.st_mode & 07777) == 0644) {
    return;
  }
  std::error_code error;
  const mode_t old_umask = ::umask(022);
  fs::create_directories(config_file.parent_path(), error);
  ::umask(old_umask);
  if (error || !platform::replace_file(config_file, text, 0644, true)) {
    throw Failed{config_file.string() + ": " + (error ? error.message() : std::strerror(errno))};
  }
  out << "wrote " << config_file.string() << '\n';
}

}  // namespace

int set_up_class(const ClassSetUpOptions& options, const ClassSetUpPlaces& places, std::ostream& out,
                 std::ostream& err) {
  if (::geteuid() != 0) {
    err << "quillon: --set-up-class is for root\n";
    return 1;
  }
  const std::optional<gid_t> quillon = group_id(platform::class_group_name);
  const std::optional<gid_t> teachers = group_id(options.teachers);
  if (!quillon) {
    err << "quillon: there is no group " << platform::class_group_name
        << " (the package makes it: addgroup --system quillon)\n";
    return 1;
  }
  if (!teachers) {
    // The usual first stumble: the teachers' group is made before the class.
    err << "quillon: " << options.teachers << ": there is no such group. Make it first: addgroup " << options.teachers
        << "\nquillon: and put each teacher in it: adduser NAME " << options.teachers << '\n';
    return 1;
  }
  // The teachers may only read, while the class group can write to the directory, so one group
  // cannot serve as both. Group 0 is root's.
  if (*teachers == *quillon || *teachers == 0) {
    err << "quillon: " << options.teachers << ": not a group of teachers\n";
    return 1;
  }
  const fs::path dir = fs::path(options.directory).lexically_normal();
  try {
    // The steps write here only what they changed or left alone; an empty text therefore means
    // that nothing had to be done.
    std::ostringstream changes;
    const platform::FileDescriptor dir_fd = open_directory(dir, changes);
    repair_directory(dir_fd.get(), dir, *quillon, *teachers, changes);
    repair_files(dir_fd.get(), dir, *quillon, *teachers, changes);
    // Comes last, so that a failure in the directory or its files leaves the configuration as it
    // was.
    write_config(options, places.config_file, changes);
    out << (changes.str().empty()
                ? dir.string() + " is set up for the teachers in " + options.teachers + ": nothing to change\n"
                : changes.str());
  } catch (const Failed& failed) {
    err << "quillon: " << failed.message << '\n';
    return 1;
  }
  // The group is the drill programs' alone: a member could write any file.
  if (const group* g = ::getgrgid(*quillon); g != nullptr && g->gr_mem != nullptr && g->gr_mem[0] != nullptr) {
    std::string members;
    for (char** m = g->gr_mem; *m != nullptr; ++m) members += (members.empty() ? "" : ", ") + std::string(*m);
    out << "note: the group " << platform::class_group_name << " has members (" << members
        << "), who can write every class file: take them out with gpasswd -d USER " << platform::class_group_name
        << '\n';
  }
  // These are notes only, and the result stays 0. The setgid bit gives a program the group of its
  // file, so both the bit and the group have to be right; a program that cannot be looked up is
  // passed over.
  for (const fs::path& program : places.drill_programs) {
    struct stat info {};
    if (::stat(program.c_str(), &info) == 0 && ((info.st_mode & S_ISGID) == 0 || info.st_gid != *quillon)) {
      out << "note: " << program.string() << " is not setgid " << platform::class_group_name
          << ": its results do not reach the class (see quillon(6), dpkg-statoverride)\n";
    }
  }
  return 0;
}

}  // namespace quillon
