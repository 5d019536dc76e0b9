#include "quillon/config_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

#include "quillon/settings_file.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

// The files are a few hundred bytes; anything much larger is not ours.
constexpr std::uintmax_t max_file_size = 4096;

enum class ReadResult { missing, read, unusable };

ReadResult read_small_file(const fs::path& path, std::string& text) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return ReadResult::missing;
  // Only a regular file is opened: a pipe or device there would block or never end.
  if (ec || status.type() != fs::file_type::regular) return ReadResult::unusable;
  if (fs::file_size(path, ec) > max_file_size || ec) return ReadResult::unusable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadResult::unusable;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad() || text.size() > max_file_size) return ReadResult::unusable;
  return ReadResult::read;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A reader never sees half a file: the text goes into a new file of its own
// next to the target and is renamed over it. A durable file reaches the disk
// first; the state file need not (it is written on every hand-over, where a
// sync can cost tens of milliseconds on a busy disk, and losing it loses
// only the remembered topics).
enum class Durability { synced, unsynced };

bool write_file_atomically(const fs::path& dir, const char* name, std::string_view text, Durability durability) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return false;
  const fs::path target = dir / name;
  const fs::path temp = dir / (std::string(name) + ".new." + std::to_string(::getpid()));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = write_all(fd, text) && (durability == Durability::unsynced || ::fsync(fd) == 0);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

std::optional<fs::path> absolute_or_none(const char* value) {
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

}  // namespace

std::optional<fs::path> config_directory(const char* xdg_config_home, const char* home) {
  if (auto xdg = absolute_or_none(xdg_config_home)) return *xdg / "quillon";
  if (auto h = absolute_or_none(home)) return *h / ".config" / "quillon";
  return std::nullopt;
}

std::optional<fs::path> config_directory_from_environment() {
  return config_directory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

ConfigStore::LoadedSettings ConfigStore::load_settings() const {
  LoadedSettings loaded;
  if (!dir_) return loaded;
  std::string text;
  switch (read_small_file(*dir_ / settings_file_name, text)) {
    case ReadResult::missing:
      return loaded;
    case ReadResult::unusable:
      loaded.damaged = true;
      return loaded;
    case ReadResult::read:
      break;
  }
  if (auto parsed = parse_settings(text)) {
    loaded.settings = *parsed;
  } else {
    loaded.damaged = true;
  }
  return loaded;
}

bool ConfigStore::save_settings(const Settings& settings) const {
  return dir_ && write_file_atomically(*dir_, settings_file_name, format_settings(settings), Durability::synced);
}

MenuState ConfigStore::load_state() const {
  std::string text;
  if (!dir_ || read_small_file(*dir_ / state_file_name, text) != ReadResult::read) return MenuState{};
  return parse_menu_state(text);
}

bool ConfigStore::save_state(const MenuState& state) const {
  return dir_ && write_file_atomically(*dir_, state_file_name, format_menu_state(state), Durability::unsynced);
}

}  // namespace quillon
