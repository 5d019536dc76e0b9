#include "quillon/config_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/file_io.h"
#include "quillon/settings_file.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

// The files are a few hundred bytes; anything much larger is not ours.
constexpr std::size_t max_file_size = 65536;

using platform::ReadStatus;

ReadStatus read_small_file(const fs::path& path, std::string& text) {
  return platform::read_regular_file(path, max_file_size, text);
}

bool sync_directory(const fs::path& dir) {
  platform::FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// A new file left by a save that was killed half-way is removed by a later
// save once it is this old: a save takes milliseconds.
constexpr std::chrono::seconds stale_new_file_age{60};

// A reader never sees half a file: the text goes into a new file of its own
// next to the target and is renamed over it. A durable file reaches the disk
// first, and so does the rename; the state file need not (it is written on
// every hand-over, where a sync can cost tens of milliseconds on a busy disk,
// and losing it loses only the remembered topics).
enum class Durability { synced, unsynced };

bool write_file_atomically(const fs::path& dir, const char* name, std::string_view text, Durability durability) {
  if (!platform::make_private_directories(dir)) return false;
  // A symbolic link there (kept by a dotfile manager, say) is followed to
  // its target, which is written, also when it does not exist yet; the link
  // stays as it is.
  const std::optional<fs::path> target = platform::link_target(dir / name);
  if (!target) return false;
  platform::remove_stale_new_files(*target, stale_new_file_age);
  const fs::path target_dir = target->parent_path();
  // A file replaced keeps its permissions; a new one is the user's alone.
  struct stat st {};
  const mode_t mode = ::stat(target->c_str(), &st) == 0 ? (st.st_mode & 07777) : 0600;
  if (!platform::replace_file(*target, text, mode, durability == Durability::synced)) return false;
  return durability == Durability::unsynced || sync_directory(target_dir);
}

// A rename that never replaces a file of the new name (false with errno
// EEXIST then). File systems without that kind of rename get a check first.
bool rename_without_replacing(const fs::path& from, const fs::path& to) {
  if (platform::special_rename(from, to, platform::SpecialRename::no_replace)) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::optional<fs::path> config_directory(const char* xdg_config_home, const char* home) {
  const auto base = platform::xdg_base_directory(xdg_config_home, home, ".config");
  if (!base) return std::nullopt;
  return *base / "quillon";
}

std::optional<fs::path> config_directory_from_environment() {
  return config_directory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

ConfigStore::LoadedSettings ConfigStore::load_settings() const {
  LoadedSettings loaded;
  if (!dir_) return loaded;
  std::string text;
  switch (read_small_file(*dir_ / settings_file_name, text)) {
    case ReadStatus::missing:
      return loaded;
    case ReadStatus::unusable:
      loaded.damaged = true;
      return loaded;
    case ReadStatus::read:
      break;
  }
  if (auto parsed = parse_settings(text)) {
    loaded.settings = *parsed;
  } else {
    loaded.damaged = true;
  }
  return loaded;
}

std::optional<std::string> ConfigStore::keep_damaged_settings() const {
  if (!dir_) return std::nullopt;
  const fs::path file = *dir_ / settings_file_name;
  for (int n = 1; n <= 9; ++n) {
    std::string name = std::string(settings_file_name) + ".bad";
    if (n > 1) name += "." + std::to_string(n);
    if (rename_without_replacing(file, *dir_ / name)) return name;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool ConfigStore::save_settings(const Settings& settings) const {
  return save_settings_over(settings, nullptr).has_value();
}

std::optional<Settings> ConfigStore::save_changed_settings(const Settings& settings, const Settings& base) const {
  return save_settings_over(settings, &base);
}

std::optional<Settings> ConfigStore::save_settings_over(const Settings& settings, const Settings* base) const {
  if (!dir_ || !platform::make_private_directories(*dir_)) return std::nullopt;
  const platform::FileLock lock(*dir_ / lock_file_name, lock_wait_);
  std::string previous;
  Settings current;
  switch (read_small_file(*dir_ / settings_file_name, previous)) {
    case ReadStatus::missing:
      break;
    case ReadStatus::read:
      if (const std::optional<Settings> parsed = parse_settings(previous)) {
        current = *parsed;
        break;
      }
      [[fallthrough]];
    case ReadStatus::unusable:
      if (!keep_damaged_settings()) return std::nullopt;
      previous.clear();
      break;
  }
  const Settings merged = base ? merge_changed_settings(current, settings, *base) : settings;
  if (!write_file_atomically(*dir_, settings_file_name, format_settings(merged, previous), Durability::synced)) {
    return std::nullopt;
  }
  return merged;
}

MenuState ConfigStore::load_state() const {
  std::string text;
  if (!dir_ || read_small_file(*dir_ / state_file_name, text) != ReadStatus::read) return MenuState{};
  return parse_menu_state(text);
}

bool ConfigStore::save_state(const MenuState& state) const {
  MenuState written = state;
  return update_state(written, [&state](MenuState& s) { s = state; });
}

bool ConfigStore::update_state(MenuState& state, const std::function<void(MenuState&)>& change) const {
  change(state);
  if (!dir_ || !platform::make_private_directories(*dir_)) return false;
  const platform::FileLock lock(*dir_ / lock_file_name, lock_wait_);
  MenuState now = load_state();
  change(now);
  if (!write_file_atomically(*dir_, state_file_name, format_menu_state(now), Durability::unsynced)) return false;
  state = now;
  return true;
}

}  // namespace quillon
