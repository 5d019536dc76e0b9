// Where the main menu keeps its files: the user's configuration directory,
// $XDG_CONFIG_HOME/quillon when that is an absolute path, else
// $HOME/.config/quillon (HOME absolute too); with neither, nothing is kept.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "quillon/menu_state.h"
#include "quillon/settings.h"

namespace quillon {

// The directory from the two environment values (nullptr: not set).
std::optional<std::filesystem::path> config_directory(const char* xdg_config_home, const char* home);
// The same from this process's environment.
std::optional<std::filesystem::path> config_directory_from_environment();

// How long a save waits for another session's save to end. A save takes a
// few milliseconds; one that waits this long for the lock is facing a
// session stuck in the middle of its save (stopped, or on a hung network
// file system), and goes ahead without the lock rather than hang the
// screen or lose the student's change.
inline constexpr std::chrono::milliseconds config_lock_wait{1000};

// Two sessions of one student (two terminals) share the files. Every save
// reads the file again under a lock (the file `lock` in the directory) and
// writes what this session changed onto what is there, so that neither
// session's change is lost.
class ConfigStore {
 public:
  explicit ConfigStore(std::optional<std::filesystem::path> directory,
                       std::chrono::milliseconds lock_wait = config_lock_wait)
      : dir_(std::move(directory)), lock_wait_(lock_wait) {}

  struct LoadedSettings {
    Settings settings;     // the defaults for what is missing or damaged
    bool damaged = false;  // the file is there but cannot be read at all
  };
  LoadedSettings load_settings() const;
  // Moves a settings file that cannot be read out of the way, under the first
  // free name of settings.bad, settings.bad.2 to settings.bad.9, so that
  // nothing of it is lost; the name, or nullopt when it could not be moved.
  std::optional<std::string> keep_damaged_settings() const;
  // Writes the file in one piece: a new file of a fresh name beside it, synced,
  // renamed over it, and the rename synced. A file that is a symbolic link is
  // written through to its target. The directory, when missing, is created
  // for the user alone. Written over a file that is there, the text keeps
  // what it does not know (see format_settings); a file that cannot be read
  // is kept aside first. False when it cannot be written (or there is no
  // directory).
  bool save_settings(const Settings& settings) const;
  // The same for the settings this session changed: each setting where
  // `settings` differs from `base` (the file's as this session last read or
  // saved it) is written onto the file as it is now (merge_changed_settings).
  // The settings the file now holds, or nullopt when it cannot be written.
  std::optional<Settings> save_changed_settings(const Settings& settings, const Settings& base) const;

  MenuState load_state() const;
  bool save_state(const MenuState& state) const;
  // Applies `change` to this session's `state` and, under the lock, to the
  // file's state as it is now, which is written: what another session
  // remembered meanwhile stays. `state` becomes what the file now holds; it
  // keeps only its own change when the file cannot be written (false).
  bool update_state(MenuState& state, const std::function<void(MenuState&)>& change) const;

  const std::optional<std::filesystem::path>& directory() const { return dir_; }

 private:
  std::optional<Settings> save_settings_over(const Settings& settings, const Settings* base) const;

  std::optional<std::filesystem::path> dir_;
  std::chrono::milliseconds lock_wait_;
};

inline constexpr char settings_file_name[] = "settings";
inline constexpr char state_file_name[] = "state";
inline constexpr char lock_file_name[] = "lock";

}  // namespace quillon
