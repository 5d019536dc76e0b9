/*
 * Locates and reads results files: a student's own under the XDG data directory, and those of a
 * class in a directory named by a configuration file. That file's settings count only once its
 * owner and mode have passed; otherwise the defaults stand. Class files are named by uid in
 * decimal, and the parser accepts just the spelling that the naming function produces. No state is
 * kept between calls.
 */
#include "platform/results_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/file_io.h"
#include "platform/key_value_text.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> results_file_path(const char* xdg_data_home, const char* home) {
  const auto base = xdg_base_directory(xdg_data_home, home, ".local/share");
  if (!base) return std::nullopt;
  return *base / "quillon" / "results";
}

std::optional<fs::path> results_file_path_from_environment() {
  return results_file_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

ClassConfig read_class_config(const fs::path& config_file, unsigned owner) {
  std::string text;
  struct stat info {};
  ClassConfig config;
  // `info` is looked at only after a successful read; write permission for group or others rejects
  // the whole file.
  if (read_regular_file(config_file, 64 * 1024, text, 0, &info) != ReadStatus::read || info.st_uid != owner ||
      (info.st_mode & 022) != 0) {
    return config;
  }
  for (const KeyValue& pair : key_value_lines(text)) {
    if (pair.key == "results_directory") {
      // The last line wins, even a bad one: "/srv/a" followed by "b" leaves no directory.
      config.results_directory.reset();
      if (pair.value.starts_with('/')) config.results_directory = fs::path(pair.value);
    } else if (pair.key == "teachers") {
      config.teachers = pair.value;
    }
  }
  return config;
}

std::optional<fs::path> class_results_directory(const fs::path& config_file, unsigned owner) {
  return read_class_config(config_file, owner).results_directory;
}

ClassDirectoryKind class_directory_kind(const struct stat& info) {
  if (!S_ISDIR(info.st_mode)) return ClassDirectoryKind::unsafe;
  // Tested before the owner, so mode 1777 gives old_set_up whoever owns the directory.
  if ((info.st_mode & S_IWOTH) != 0) return ClassDirectoryKind::old_set_up;
  // Root's 0770 passes; 0775 does not, as others may read it.
  if (info.st_uid != 0 || (info.st_mode & 0007) != 0) return ClassDirectoryKind::unsafe;
  return ClassDirectoryKind::set_up;
}

std::string class_file_name(unsigned uid) { return std::to_string(uid); }

std::optional<unsigned> class_file_uid(std::string_view name) {
  // One spelling per uid: "0" is accepted, "007" refused. Ten digits cannot overflow `value`.
  if (name.empty() || name.size() > 10 || (name[0] == '0' && name.size() > 1)) return std::nullopt;
  unsigned long long value = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value > 0xFFFFFFFEull) return std::nullopt;  // (uid_t) -1 is no user
  return static_cast<unsigned>(value);
}

bool is_user_file_name(std::string_view name) {
  if (name.empty() || name.size() > 64 || name[0] == '.' || name[0] == '-') return false;
  for (char c : name) {
    // Unsigned, or UTF-8 bytes from 0x80 up would be negative where char is signed and fail as
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f || c == '/') return false;
  }
  return true;
}

std::string current_user_name() { return user_name(::geteuid()); }

std::string user_name(unsigned uid) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A uid without an entry also returns 0, with `found` null; the number then serves as the name.
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      is_user_file_name(found->pw_name)) {
    return found->pw_name;
  }
  return std::to_string(uid);
}

ResultsRead read_results_file(const fs::path& file) {
  std::string text;
  struct stat info {};
  // O_NOFOLLOW refuses a symbolic link as the last path component.
  if (read_regular_file(file, max_results_file_size, text, O_NOFOLLOW, &info) != ReadStatus::read) {
    return ResultsRead{std::nullopt, errno, 0};
  }
  return ResultsRead{parse_results(text), 0, info.st_uid};
}

}  // namespace platform
