// The settings screen: one numbered line per setting, drawn in the colours
// being chosen so the student sees them at once. The line's key steps a
// choice (colour scheme, cursor size, sounds, countdown) or asks for a new
// number; Esc goes back to the menu. It shows the settings in effect and
// marks those the visit set apart from the saved ones (on the command line);
// a change goes to both, so that the saved settings get that change only.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/screen.h"
#include "quillon/setting_table.h"
#include "quillon/settings.h"

namespace quillon {

class SettingsScreen {
 public:
  SettingsScreen(platform::Platform platform, platform::Screen& screen, Settings& in_effect, Settings& saved);

  // Returns when the student presses Esc; true when the saved settings changed.
  bool run();

 private:
  void draw(const std::string& entry_prompt, const std::string& typed, bool entering);
  // Asks for a new number for the setting until one is accepted or Esc.
  void enter_number(const SettingSpec& entry);
  std::optional<platform::Key> next_key();
  // Takes the line's value (a setting's, or the scheme's colours for none)
  // from `changed` into the settings in effect and the saved ones.
  void take(const SettingSpec* entry, const Settings& changed);

  platform::Platform platform_;
  platform::Screen& screen_;
  Settings& settings_;
  Settings& saved_;
  std::optional<std::string> reason_;  // why the last value was refused, on row 23
};

}  // namespace quillon
