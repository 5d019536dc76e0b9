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

std::optional<fs::path> class_results_directory(const fs::path& config_file) {
  std::string text;
  if (read_regular_file(config_file, 64 * 1024, text) != ReadStatus::read) return std::nullopt;
  std::optional<fs::path> dir;
  for (const KeyValue& pair : key_value_lines(text)) {
    if (pair.key == "results_directory") {
      dir.reset();
      if (pair.value.starts_with('/')) dir = fs::path(pair.value);
    }
  }
  return dir;
}

bool is_user_file_name(std::string_view name) {
  if (name.empty() || name.size() > 64 || name[0] == '.' || name[0] == '-') return false;
  for (char c : name) {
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
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      is_user_file_name(found->pw_name)) {
    return found->pw_name;
  }
  return std::to_string(uid);
}

ResultsRead read_results_file(const fs::path& file) {
  std::string text;
  struct stat info {};
  if (read_regular_file(file, max_results_file_size, text, O_NOFOLLOW, &info) != ReadStatus::read) {
    return ResultsRead{std::nullopt, errno, 0};
  }
  return ResultsRead{parse_results(text), 0, info.st_uid};
}

}  // namespace platform
