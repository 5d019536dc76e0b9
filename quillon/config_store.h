// Where the main menu keeps its files: the user's configuration directory,
// $XDG_CONFIG_HOME/quillon when that is an absolute path, else
// $HOME/.config/quillon (HOME absolute too); with neither, nothing is kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "quillon/menu_state.h"
#include "quillon/settings.h"

namespace quillon {

// The directory from the two environment values (nullptr: not set).
std::optional<std::filesystem::path> config_directory(const char* xdg_config_home, const char* home);
// The same from this process's environment.
std::optional<std::filesystem::path> config_directory_from_environment();

class ConfigStore {
 public:
  explicit ConfigStore(std::optional<std::filesystem::path> directory) : dir_(std::move(directory)) {}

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

  MenuState load_state() const;
  bool save_state(const MenuState& state) const;

  const std::optional<std::filesystem::path>& directory() const { return dir_; }

 private:
  std::optional<std::filesystem::path> dir_;
};

inline constexpr char settings_file_name[] = "settings";
inline constexpr char state_file_name[] = "state";

}  // namespace quillon
